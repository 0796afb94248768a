/*
 * Loads a match over different saved preferences and checks what it restores from them and what it
 * writes back.
 */
#include <gmock/gmock.h>

#include "bare_match.h"

namespace pelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SetUp : public BareMatch {};

TEST_F(SetUp, OnlyTheFirstMatchEverIsATutorialWhateverBecomesOfIt) {
    test.preferences.remove("Tutorial");
    load();
    EXPECT_TRUE(match().tutorial.playTutorial);
    EXPECT_TRUE(match().tutorial.FirstSlow);
    EXPECT_THAT(test.activity.calls, Contains(ElementsAre("ShowAdMob")));

    // Left at once, and with an activity that fails.
    test.activity.failing = true;
    // This load sees what the first one saved, so the tutorial counts as used although no round
    // was played.
    load();
    EXPECT_FALSE(match().tutorial.playTutorial);
    EXPECT_FALSE(match().tutorial.FirstSlow);
}

TEST_F(SetUp, SwitchesAreRestoredAndOneNeverSetIsOn) {
    // A missing switch reads as on and is saved as 1, while a stored 0 is kept.
    test.preferences.remove("music");
    test.preferences.setInt("sound", 0);
    load();
    EXPECT_TRUE(progress.switches.musicOn);
    EXPECT_EQ(test.preferences.getInt("music"), 1);
    EXPECT_FALSE(progress.switches.soundOn);
    EXPECT_EQ(test.preferences.getInt("sound"), 0);
}

}  // namespace
}  // namespace pelvaro
