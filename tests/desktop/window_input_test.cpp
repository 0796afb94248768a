/*
 * Checks how time becomes game frames, how the pointer becomes a position on the screen, and how
 * typing reaches the game's text entry. The typing tests share a keyboard opened with text already
 * in it. Controls edits that text at once, but an accepted entry closes only in frame(), after the
 * world has stepped.
 */
#include <gtest/gtest.h>

#include "desktop/controls.h"
#include "desktop/window/events.h"
#include "desktop/window/frame_pacer.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, GivesSixtyFramesASecondAtAnyDisplayRate) {
    for (const int drawsPerSecond : {5, 25, 60, 144}) {
        const FramePacer::Clock::time_point start;
        FramePacer pacer(start + 1ms);
        int frames = 0;
        for (int draw = 1; draw <= 10 * drawsPerSecond; ++draw) {
            // At 5 draws a second a call owes 12 frames on average; at 144 many calls owe none.
            frames += pacer.takeDueFrames(start + draw * std::chrono::nanoseconds(1s) / drawsPerSecond);
        }
        EXPECT_EQ(frames, 600) << drawsPerSecond;
    }
}

TEST(FramePacer, DoesNotRaceThroughALongStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // An hour holds 216000 frames. Only 30, half a second, are given, and the rest is dropped, not
    // owed to the next call.
    EXPECT_EQ(pacer.takeDueFrames(start + 1h), 30);
    EXPECT_EQ(pacer.takeDueFrames(start + 1h), 0);
}

TEST(Pointer, IsMappedThroughTheLetterbox) {
    EXPECT_EQ(toScreen({0, 0}, {960, 540}), Vec2(0, 1080));
    // The picture is 540 high between bars of 230. Row 405 of it is 135 from the bottom, doubled
    // to 270, since screen positions count upwards to 1080.
    EXPECT_EQ(toScreen({240, 230 + 405}, {960, 1000}), Vec2(480, 270));
    EXPECT_EQ(toScreen({520 + 960, 540}, {2000, 540}), Vec2(1920, 0));
    EXPECT_LT(toScreen({100, 270}, {2000, 540}).x, 0);
}

class TextEntry : public testing::Test {
protected:
    TextEntry() { keyboard.open("Zoë", 8); }

    void frame() {
        test.step();
        controls.afterFrame();
    }

    TestWorld test;
    World& world = test.load("");
    Keyboard& keyboard = world.keyboard();
    Controls controls{world};
};

TEST_F(TextEntry, EditsByCharacterAndStaysOpenUntilTheGameHasSeenTheLastKey) {
    controls.type("\n");
    EXPECT_TRUE(keyboard.selected) << "a key that types nothing replaces nothing";
    controls.type("Zoë");
    EXPECT_FALSE(keyboard.selected);
    controls.eraseLast();
    // Erasing took the whole ë, two bytes in UTF-8. Of this text the line break and the invalid
    // byte are dropped.
    controls.type("é\n\xFF!");
    controls.acceptText();
    controls.type("late");
    EXPECT_TRUE(keyboard.active);

    frame();
    EXPECT_EQ(keyboard.text, "Zoé!");
    EXPECT_FALSE(keyboard.active);
    EXPECT_FALSE(keyboard.canceled);
}

TEST_F(TextEntry, TheFirstKeyReplacesThePrefilledText) {
    controls.type("A");
    EXPECT_EQ(keyboard.text, "A");
    controls.type("n");
    EXPECT_EQ(keyboard.text, "An");

    keyboard.open("User81314", 8);
    controls.eraseLast();
    EXPECT_EQ(keyboard.text, "");
    controls.eraseLast();
    controls.type("민수");
    EXPECT_EQ(keyboard.text, "민수");
}

// The game's fonts would draw the mark as a coin, and the game keeps no more than it asked for.
TEST_F(TextEntry, TakesNoCoinMarkAndNoMoreThanTheGameKeeps) {
    controls.type("Ann@home.example");
    EXPECT_EQ(keyboard.text, "Annhome.");
}

TEST_F(TextEntry, AClickAcceptsAndStillReachesTheGame) {
    controls.press({5, 5});
    frame();
    EXPECT_FALSE(keyboard.active || keyboard.canceled);
    EXPECT_TRUE(world.input().button(0).down);
}

TEST_F(TextEntry, EscapeCancelsAndOnlyTheNextOneIsTheBackKey) {
    // In the first round the open keyboard uses up the key; in the second it is closed, and the
    // game sees the release.
    for (const bool reachesGame : {false, true}) {
        controls.pressBack();
        frame();
        controls.releaseBack();
        frame();
        EXPECT_TRUE(keyboard.canceled);
        EXPECT_EQ(world.input().key(kBackKey).up, reachesGame);
    }
}

}  // namespace
}  // namespace pelvaro
