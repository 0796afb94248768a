/*
 * Plays sounds through SDL's dummy device and compares what SDL_mixer says of its channels with
 * what was asked of the voices. play() returns before the sound is decoded, so the tests keep
 * calling update() until the expected number of channels plays or a fault is logged.
 */
#include "desktop/audio/mixer.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "support/folders.h"
#include "support/patience.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MixerTest : public testing::Test {
protected:
    Mixer& open(const char* device) {
        // SDL reads this variable when audio is opened, so it has to be set before the mixer is
        // built.
        setenv("SDL_AUDIODRIVER", device, 1);
        return mixer.emplace(assets, log);
    }
    bool comesToPlay(int channels) {
        return eventually([&] {
            mixer->update();
            return Mix_Playing(-1) == channels;
        });
    }

    const std::string theme = "sounds/menuMusic.ogg";
    const std::string click = "sounds/clickSound.ogg";
    AssetFolder assets{bakedAssets()};
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
    // Declared last, so it is destroyed before the log and the assets that it was given.
    std::optional<Mixer> mixer;
};

TEST_F(MixerTest, AVoiceFollowsItsVolumeRestartsAndStops) {
    open("dummy").play(1, theme, true, 1);
    mixer->setVolume(1, 0.25F);  // while it is still being decoded
    ASSERT_TRUE(comesToPlay(1));
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 4);

    mixer->play(1, theme, true, 1);
    mixer->update();
    EXPECT_EQ(Mix_Playing(-1), 1);
    mixer->stop(1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerTest, AnEndedVoiceHasNoSayOverItsOldChannel) {
    open("dummy").play(1, click, false, 1);
    ASSERT_TRUE(comesToPlay(1));
    ASSERT_TRUE(comesToPlay(0));

    mixer->play(2, click, true, 1);
    ASSERT_TRUE(comesToPlay(1));
    // Voice 2 may now sit on the channel that voice 1 had, and stopping voice 1 must leave it
    // alone.
    mixer->stop(1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerTest, WhatIsNoSoundIsAFault) {
    open("dummy").play(1, "scenes/fonts.xml", false, 1);
    EXPECT_TRUE(eventually([&] {
        mixer->update();
        return !log.faults().empty();
    }));
}

TEST_F(MixerTest, IsSilentWithoutADevice) {
    open("absent").play(1, theme, true, 1);
    mixer->update();
    mixer->setPaused(true);
    mixer->stop(1);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
}  // namespace pelvaro
