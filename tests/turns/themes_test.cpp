/*
 * Changes themes on the baked sound holder and checks which of them can be heard. The fixture
 * registers the baked sounds, creates the holder and starts the menu's theme; the tests then call
 * change, which waits for the fade, and compare heard with what should remain.
 */
#include "turns/stage/themes.h"

#include <gmock/gmock.h>

#include "support/folders.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game's own sound holder, with the menu's theme playing.
class Themes : public testing::Test, public TestWorld {
protected:
    Themes() {
        resources.files["scenes/sounds.xml"] = bakedFile("scenes/common/sounds.xml");
        // The assets must have been baked before this runs, since listing a missing folder throws.
        // The sounds are registered before the holder that names them is created.
        for (const auto& file : std::filesystem::directory_iterator(bakedAssets() / "sounds")) {
            resources.files["sounds/" + file.path().filename().string()] = "";
        }
        load("").instantiate("SoundsHolder");
        source("menuMusic").play();
    }

    AudioSource& source(const std::string& theme) { return world().find(theme)->audio(); }

    void change(const std::string& from, const std::string& to, bool musicOn) {
        changeTheme(world(), from, to, musicOn);
        stepSeconds(3);
    }

    std::vector<std::string> heard() {
        std::vector<std::string> themes;
        for (const char* theme : {"menuMusic", "JAmerikaTheme", "AzijaTheme"}) {
            // A theme counts only if it plays and has volume, because one that was faded out may
            // still be playing at zero.
            if (source(theme).isPlaying() && source(theme).volume() > 0) themes.emplace_back(theme);
        }
        return themes;
    }
};

TEST_F(Themes, TheMenuThemeIsAtFullVolumeAfterTheIntroAndAfterAMatchLeftAtOnce) {
    world().find("menuMusic")->animation().playForwards("SoundAnim 1");
    stepSeconds(15);
    EXPECT_EQ(source("menuMusic").volume(), 1);

    // Changing a theme to itself must not fade it out, though it is both the old and the new one.
    change("menuMusic", "menuMusic", true);
    EXPECT_THAT(heard(), ElementsAre("menuMusic"));
    EXPECT_EQ(source("menuMusic").volume(), 1);
}

TEST_F(Themes, TheMusicSwitchHoldsOverThemesThatAnEarlierMatchFadedOut) {
    change("menuMusic", "JAmerikaTheme", true);
    change("JAmerikaTheme", "AzijaTheme", true);
    EXPECT_THAT(heard(), ElementsAre("AzijaTheme"));

    // Stopping the source by hand stands for the music switch being turned off.
    source("AzijaTheme").stop();
    change("AzijaTheme", "menuMusic", false);
    EXPECT_THAT(heard(), IsEmpty());
    change("menuMusic", "JAmerikaTheme", false);
    EXPECT_THAT(heard(), IsEmpty());

    // The second change faded this theme out. Playing it is heard only because the last change
    // gave it back its volume, even with the music off.
    source("JAmerikaTheme").play();
    EXPECT_THAT(heard(), ElementsAre("JAmerikaTheme"));
}

}  // namespace
}  // namespace pelvaro
