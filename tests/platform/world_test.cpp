/*
 * Checks the order of work within a frame, the lifetime of objects across scenes, pointer input
 * and stored preferences. HookNoter and the Probe write into the fixture's notes, so one list
 * shows the order in which hooks, messages, sequences and events ran. The preference tests need no
 * world: they put Preferences on top of a small in-memory PreferenceFile.
 */
#include "probe.h"

namespace pelvaro {
namespace {

using Worlds = RuntimeTest;

class HookNoter : public Script {
public:
    HookNoter(Object& object, Notes& notes) : Script(object), notes_(notes) {
        // Two handlers share a name and the type of the argument picks one: 7 goes to the number,
        // "outside" to the text.
        expose("message", [this](const std::string& text) { notes_.push_back(text); });
        expose("message", [this](int number) { notes_.push_back(std::to_string(number)); });
        expose("event", [this] { notes_.emplace_back("event"); });
    }

    void onCreate() override { notes_.emplace_back("create"); }
    void onStart() override { notes_.emplace_back("start"); }
    void onFrame() override { notes_.emplace_back("frame"); }
    void onLateFrame() override { notes_.emplace_back("late"); }
    void onTriggerContact(Object& /*trigger*/) override { notes_.emplace_back("contact"); }

    Sequence noteAfter(Wait wait, std::string what) {
        co_await wait;
        notes_.push_back(what);
    }

private:
    Notes& notes_;
};

TEST_F(Worlds, AFrameRunsInItsFixedOrder) {
    // Must come before load, as the scene names this script type.
    game.scripts.add<HookNoter>("HookNoter", notes);
    game.load(R"(
        <object name='noter'>
          <script type='HookNoter'/><body/>
          <animation play='true'><clip name='clip'><event time='0' call='event'/></clip></animation>
        </object>
        <object><collider trigger='true'/></object>)");
    HookNoter& noter = *object("noter").tryGet<HookNoter>();
    // Started first but noted last, since it waits for the end of the frame, after the drawing.
    noter.start(noter.noteAfter(endOfFrame(), "end"));
    noter.start(noter.noteAfter(nextFrame(), "sequence"));
    object("noter").sendMessage("message", 7);
    postMessage(game.inbox, "noter", "message", "outside");
    // No object has this name, and the message leaves no trace in the notes.
    postMessage(game.inbox, "nobody", "message");
    game.world().runFrame([&] { notes.emplace_back("draw"); });
    EXPECT_EQ(notes, (Notes{"create", "7", "outside", "start", "contact", "frame", "sequence", "event",
                            "late", "draw", "end"}));
}

TEST_F(Worlds, KeptObjectsOutliveASceneAndAreFoundLast) {
    World& world = game.load("<object name='twin' at='1 0'/><object name='doomed'/>",
                             "<scene name='Next'><object name='twin' at='2 0'/></scene>");
    const ObjectRef doomed = world.find("doomed");
    world.keepAcrossScenes(object("twin"));
    // Takes more than a frame: the old scene is still there after the first step.
    world.loadSceneInBackground("Next");
    game.step();
    EXPECT_EQ(world.sceneName(), "Test");
    game.step(5);
    EXPECT_EQ(world.sceneName(), "Next");

    // Both twins exist now. The new scene's own is found first, at 2; once it is inactive, the
    // search goes on to the kept one, at 1.
    EXPECT_EQ(object("twin").position().x, 2);
    object("twin").setActive(false);
    EXPECT_EQ(object("twin").position().x, 1);

    EXPECT_FALSE(doomed);
    // The whole chain runs through a destroyed object without crashing and leaves a single fault.
    doomed->child(0)->text().text = "harmless";
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("destroyed")));
}

TEST_F(Worlds, WhatIsMissingIsReportedOnceByNameUnlessOnlyTriedFor) {
    World& world = game.load("<object name='bare'/>");
    EXPECT_FALSE(world.tryFind("bare/child"));
    // Two rounds, and further calls on what was not found, still give one fault for each missing
    // thing.
    for (int i = 0; i < 2; ++i) {
        world.find("absent")->child("deeper")->animation().play("clip");
        world.find("bare")->audio().play();
    }
    EXPECT_EQ(game.takeFaults(), (Notes{R"(no object "absent" in Test)", R"("bare" has no audio source)"}));
}

TEST_F(Worlds, ADetachedObjectStaysWhereItWas) {
    game.load(
        "<object name='parent' at='1 2 3' turn='0 90 0' scale='2'><object name='child' at='0 0 "
        "1'/></object>");
    object("child").detach();
    object("parent").setPosition(Vec3(50));
    // The quarter turn carries the child's z to x and the scale doubles it: (1, 2, 3) + (2, 0, 0).
    EXPECT_LT(glm::distance(object("child").position(), Vec3(3, 2, 3)), 1e-4F);
}

TEST_F(Worlds, ATapWithinOneFrameIsStillAPressAndThenARelease) {
    RawInput& input = game.load("<object name='probe'><script type='Probe'/></object>").input();
    probe().eachFrame = [&] {
        const ButtonState button = input.button(0);
        notes.push_back((button.down ? "down"
                         : button.up ? "up"
                                     : "-") +
                        std::to_string(int(input.pointer().x)));
    };
    // All three arrive before the first frame, but the release must not hide its press: frame 1
    // sees the press at 1, frame 2 the release still at 1, and the move waits for frame 3.
    input.pressPointer({1, 0});
    input.releasePointer();
    input.movePointer({2, 0});
    game.step(3);
    EXPECT_EQ(notes, (Notes{"down1", "up1", "-2"}));
}

TEST(Preferences, AValueOfTheOtherTypeReadsAsNothingAndIsLoggedOnce) {
    struct File : PreferenceFile {
        PreferenceValues read() override { return {{"coins", "12"}, {"name", 7}}; }
        void write(PreferenceChanges /*changes*/) override {}
    } file;
    std::vector<std::string> lines;
    const Log log([&lines](std::string_view line) { lines.emplace_back(line); });
    Preferences preferences(&file, &log);
    for (int time = 0; time < 2; ++time) {
        // The text "12" is not converted. A mismatch is logged once for each key, though the loop
        // reads twice.
        EXPECT_EQ(preferences.getInt("coins"), 0);
        EXPECT_EQ(preferences.getString("name"), "");
        EXPECT_EQ(preferences.getInt("name"), 7);
    }
    EXPECT_THAT(lines, testing::ElementsAre(
                           "Warning: The stored coins is a text where a number belongs. It reads as 0 until "
                           "it is written anew.",
                           "Warning: The stored name is a number where a text belongs. It reads as empty "
                           "until it is written anew."));
}

TEST(Preferences, ASaveHandsOverOnlyWhatChanged) {
    struct File : PreferenceFile {
        std::vector<PreferenceChanges> writes;
        PreferenceValues read() override { return {{"same", 1}, {"gone", 2}, {"text", "1"}}; }
        void write(PreferenceChanges changes) override { writes.push_back(std::move(changes)); }
    } file;
    Preferences preferences(&file);
    EXPECT_EQ(preferences.getInt("text"), 0);
    // Setting a value it already has is no change, and the second save finds nothing new, so one
    // batch is written in all. A removal is handed over as nullopt.
    preferences.setInt("same", 1);
    preferences.setInt("new", 3);
    preferences.remove("gone");
    preferences.save();
    preferences.save();
    EXPECT_EQ(file.writes, (std::vector<PreferenceChanges>{{{"gone", std::nullopt}, {"new", 3}}}));
}

}  // namespace
}  // namespace pelvaro
