/*
 * Drives a small made-up world through text commands and checks the JSON that comes back. Each
 * test builds a SmallGame from markup, starts a Driver on it and sends lines through ask(), or
 * through runCommand() where the exact reply text counts. The driver keeps its state from line to
 * line, so the order of commands within a test matters.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include "drive/reports.h"
#include "small_game.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A reply that is not JSON fails the test here, even when the line sent was itself unreadable,
// such as the lone byte \xFF below.
Json ask(Driver& driver, const std::string& line) { return Json::parse(runCommand(driver, line)); }

std::vector<std::string> names(const Json& list) {
    std::vector<std::string> found;
    for (const Json& item : list) found.push_back(item["name"]);
    return found;
}

TEST(DriverCommands, LookListsOnlyWhatAPickReaches) {
    // The expected pixels fit 100 to the unit around a centre of 960, 540: x -5 gives 460 and y 2
    // gives 740. Larger z lies farther off, so cover, which spans x -1 to 1, hides covered, while
    // peeping reaches 1.3 and sticks out. With the right edge at 9.6, the collider on the edge
    // begins at 9.4 and the one beyond it at 9.7.
    const SmallGame game(R"(
        <object name="plain" at="-5 2"><collider size="1 1"/></object>
        <object name="peeping" at="0.3 0 1"><collider size="2 2"/></object>
        <object name="covered" at="0 0 1"><collider size="1 1"/></object>
        <object name="cover"><collider size="2 2.2"/></object>
        <object name="on the edge" at="9.9 0"><collider size="1 1"/></object>
        <object name="beyond the edge" at="10.2 3"><collider size="1 1"/></object>
        <object name="faded" at="3 3" opacity="0"><collider size="1 1"/></object>
        <object name="off" at="3 -3"><collider size="1 1" enabled="false"/></object>
        <object name="window" at="-5 -3"><mask size="2 2"/>
          <object name="masked" at="0 2"><collider size="1 1"/></object>
          <object name="half masked" at="1.2 0"><collider size="1 1"/></object>
        </object>)");
    Driver driver(game.options());

    const Json buttons = ask(driver, "look")["buttons"];
    // Buttons come in the order of the markup, not by depth: peeping stands before the cover in
    // front of it. The check has to stop the test on failure, because buttons[4] is read below.
    ASSERT_THAT(names(buttons), ElementsAre("plain", "peeping", "cover", "on the edge", "half masked"));
    EXPECT_EQ(buttons[0].dump(), R"({"name":"plain","parent":"","x":460,"y":740})");

    EXPECT_EQ(ask(driver, "tap covered")["ok"], false);
    EXPECT_EQ(ask(driver, "tap 'window/half masked'")["ok"], true);
    // The half masked collider spans x -4.3 to -3.3 and the window ends at -4, so its middle is
    // masked. The listed point must lie in the strip that shows, and the tap must land on that
    // same point.
    EXPECT_EQ(driver.world().input().pointer(), Vec2(buttons[4]["x"].get<int>(), buttons[4]["y"].get<int>()));
    EXPECT_EQ(ask(driver, "look")["frame"], 4);
}

TEST(DriverCommands, LookListsOnlyTextsThatAreDrawn) {
    const SmallGame game(R"(
        <object name="plain" at="1 1"><text value="Hello"/></object>
        <object name="blank"><text value=" "/></object>
        <object name="hidden"><text value="x" visible="false"/></object>
        <object name="faded" opacity="0"><object name="below"><text value="x"/></object></object>
        <object name="shrunk" scale="0"><text value="x"/></object>
        <object name="away" at="0 7"><text value="x"/></object>
        <object name="behind" at="0 0 -70"><text value="x"/></object>
        <object name="no camera" layer="globe"><text value="x"/></object>
        <object name="window"><mask size="2 2"/><object name="masked" at="0 2"><text value="x"/></object></object>)");
    Driver driver(game.options());
    // The quoted argument carries escaped quotes and letters beyond ASCII, which must come back
    // unchanged in the look.
    ask(driver, R"(text plain "Grüß \"dich\"")");

    const Json look = ask(driver, "look");
    ASSERT_THAT(names(look["texts"]), ElementsAre("plain"));
    EXPECT_EQ(look["texts"][0]["text"], "Grüß \"dich\"");
    const std::vector<double> box = look["texts"][0]["box"];
    // A box holds left, bottom or top, width and height, so its middle is start plus half the
    // size: world 1, 1 gives 1060, 640.
    EXPECT_NEAR(box[0] + box[2] / 2, 1060, 2);
    EXPECT_NEAR(box[1] + box[3] / 2, 640, 10);
    EXPECT_EQ(look["faults"], Json::array());
}

TEST(DriverCommands, PreferencesOutlastTheRun) {
    const SmallGame game;
    const ScratchFolder save;
    DriverOptions options = game.options();
    options.saveFolder = save.path();
    {
        // The inner block ends the first run before the second opens the same save folder.
        Driver first(options);
        ask(first, "set coins int 12");
        ask(first, "set name text 12");
    }
    Driver second(options);
    EXPECT_EQ(runCommand(second, "pref coins"), R"({"ok":true,"value":12})");
    // The type given with set is kept: 12 stored as text comes back in quotes, and a key that was
    // not set gives null rather than an error.
    EXPECT_EQ(runCommand(second, "pref name"), R"({"ok":true,"value":"12"})");
    EXPECT_EQ(runCommand(second, "pref other"), R"({"ok":true,"value":null})");
}

TEST(DriverCommands, TheClockRunsWithTheFramesAndTheNetworkCanBeCut) {
    const SmallGame game;
    Driver driver(game.options());
    const auto date = [&] {
        // The reply is read after one frame, so each call of date() also moves the clock on by a
        // frame.
        const WebRequestPtr request = driver.host().http.get("/date");
        driver.step();
        return request->error.empty() ? request->body : "failed";
    };
    EXPECT_EQ(date(), "1/1/2026/12/0");
    ask(driver, "clock 31/12/2026/23/59");
    // At 60 frames a second this stops one frame short of a minute. The next date() still reads
    // 23:59, and the frame it runs completes the 3600 that bring the new year.
    ask(driver, "step 3599");
    EXPECT_EQ(date(), "31/12/2026/23/59");
    EXPECT_EQ(date(), "1/1/2027/0/0");
    ask(driver, "net off");
    EXPECT_EQ(date(), "failed");
}

// A script of what was heard must put the pointer where it was, to the last bit.
TEST(DriverCommands, ThePointerIsHeardOfInFull) {
    const SmallGame game;
    Driver driver(game.options());
    std::vector<std::string> heard;
    driver.beforeCommand = [&](const std::string& command) { heard.push_back(command); };
    driver.press({355.36365F, 830.0909F});
    driver.move({1.0F / 3, 1000});
    // Each float is written with just enough digits to read back as the same value: 0.3333333
    // would already be a different float from 1.0F / 3.
    EXPECT_THAT(heard, ElementsAre("press 355.36365 830.0909", "move 0.33333334 1000"));
}

TEST(DriverCommands, ABadLineIsAnsweredWithItsReasonAndRunsNoFrame) {
    const SmallGame game;
    Driver driver(game.options());
    const std::map<std::string, std::string> reasons{
        {"", "empty"},
        {"tap 'open", "quote"},
        {"dance", "no command"},
        {"\xFF", "no command"},
        {"tap", "usage: tap NAME, or tap X Y"},
        {"step many", "no whole number"},
        {"step -1", "taken back"},
        {"press nan 1", "no number"},
        {"net maybe", "neither on nor off"},
        {"clock 30/2/2026/0/0", "no date"},
        {"type Ann", "no keyboard"},
        {"race", "no match"},
        {"scene Nowhere", "no scene"},
        {"clip 'Main Camera' spin", "no animation"},
        {"shot /no/such/folder/shot.png", "shot.png"},
    };
    for (const auto& [line, reason] : reasons) {
        // Without an error in the reply, value() gives an empty string, which holds none of the
        // reasons, so a line that is wrongly accepted fails too.
        EXPECT_THAT(ask(driver, line).value("error", ""), HasSubstr(reason)) << line;
    }
    EXPECT_EQ(driver.world().frame(), 0);
}

}  // namespace
}  // namespace pelvaro
