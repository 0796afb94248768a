/*
 * Runs coroutines on the Probe and pins down the frame in which their parts resume, and what
 * stopping, throwing and a change of scene do to them. Starting a sequence runs it at once up to
 * its first wait; the rest runs as the game steps, 60 frames a second. Many notes carry the frame
 * number, so a delay that is off by one frame shows.
 */
#include "probe.h"

namespace pelvaro {
namespace {

class Sequences : public RuntimeTest {
protected:
    Sequences() { game.load("<object name='probe'><script type='Probe'/></object>", "<scene name='Next'/>"); }

    void note(const std::string& what) { notes.push_back(what + std::to_string(game.world().frame())); }

    // The text must be taken by value, as the coroutine resumes after its caller's temporaries are
    // gone.
    Sequence noteAfter(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }

    // The text on the heap makes a frame that is destroyed too early, or never, show under the sanitizers.
    Sequence doThenNote(std::function<void()> action, std::string what) {
        const std::string onTheHeap(100, 'x');
        co_await nextFrame();
        action();
        // Reads the sequence's own frame after the action, which may have stopped it. The last
        // character turns "step" into "stepx".
        notes.push_back(what + onTheHeap.substr(99));
        co_await nextFrame();
        note("went on");
    }

    // 0.1 seconds end in frame 6, and the first end of frame is still that of frame 6. Asking
    // again then gives frame 7, and a wait shorter than a frame takes a whole one: 8.
    Sequence inParts() {
        note("begin");
        co_await noteAfter(seconds(0.1F), "part");
        co_await noteAfter(endOfFrame(), "end");
        co_await noteAfter(endOfFrame(), "end");
        co_await noteAfter(seconds(0.001F), "last");
    }

    Sequence around(Sequence part) {
        co_await part;
        note("whole");
    }
};

TEST_F(Sequences, BeginAtOnceAndWaitExactlyAlsoInParts) {
    probe().start(inParts());
    EXPECT_EQ(takeNotes(), Notes{"begin0"});
    game.step(20);
    EXPECT_EQ(takeNotes(), (Notes{"part6", "end6", "end7", "last8"}));
}

TEST_F(Sequences, StoppingANameStopsAllOfThatNameAndNoOther) {
    probe().start("twin", noteAfter(nextFrame(), "twin"));
    // Stopping the outer sequence must also end the inner one it awaits.
    probe().start("twin", around(noteAfter(nextFrame(), "twin")));
    probe().start("other", noteAfter(nextFrame(), "other"));
    probe().stop("twin");
    EXPECT_FALSE(probe().isRunning("twin"));
    game.step(2);
    EXPECT_EQ(takeNotes(), Notes{"other1"});
}

TEST_F(Sequences, OneThatStopsItselfFinishesItsStepAndItsSuccessorLives) {
    const auto restart = [&] {
        // The stop takes hold at the next wait, so the step is still noted. The new sequence of
        // the same name must not be swept away with the old.
        probe().stop("round");
        probe().start("round", noteAfter(nextFrame(), "successor"));
    };
    probe().start("round", around(doThenNote(restart, "step")));
    game.step(5);
    EXPECT_EQ(takeNotes(), (Notes{"stepx", "successor2"}));
}

TEST_F(Sequences, OneMayStopItsCallersCaller) {
    const auto starting = [](Script& script, std::string name, Sequence inner) -> Sequence {
        script.start(std::move(name), std::move(inner));
        co_return;
    };
    const auto stoppingAll = [](Script& script) -> Sequence {
        // Runs while 'inner', 'middle' and 'outer' are all still on the call stack.
        script.stopAllSequences();
        co_await nextFrame();
        ADD_FAILURE() << "it stopped itself too";
    };
    const auto nest = [&] { probe().start("middle", starting(probe(), "inner", stoppingAll(probe()))); };
    probe().start("outer", doThenNote(nest, "outer"));
    game.step(5);
    EXPECT_EQ(takeNotes(), Notes{"outerx"});
}

TEST_F(Sequences, DelayedCallsOutlastStopAllAndDieWithTheirObject) {
    probe().callAfter(0.5, "soon", [&] { note("soon"); });
    probe().callAfter(0.5, "cancelled", [&] { note("cancelled"); });
    probe().callAfter(2, "late", [&] { note("late"); });
    // Neither this nor stop reaches delayed calls; cancelCalls does. "soon" comes at frame 30,
    // while "late" falls due after the object is gone.
    probe().stopAllSequences();
    probe().stop("soon");
    probe().cancelCalls("cancelled");
    game.stepSeconds(1);
    game.world().destroy(object("probe"));
    game.stepSeconds(2);
    EXPECT_EQ(takeNotes(), Notes{"soon30"});
}

TEST_F(Sequences, OneMayLoadAnotherSceneFromUnderItself) {
    probe().start(doThenNote([&] { game.world().loadScene("Next"); }, "loading"));
    game.step(5);
    EXPECT_EQ(takeNotes(), Notes{"loadingx"});
    EXPECT_EQ(game.world().sceneName(), "Next");
}

TEST_F(Sequences, OneThatThrowsIsReportedAndTheOthersGoOn) {
    // The empty reference throws in the inner sequence; the error passes out through the outer one
    // and is reported once.
    probe().start(around(doThenNote([] { ObjectRef()->detach(); }, "never")));
    probe().start(noteAfter(seconds(0.05F), "other"));
    game.step(5);
    EXPECT_EQ(takeNotes(), Notes{"other3"});
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("before it was set")));
}

}  // namespace
}  // namespace pelvaro
