/*
 * Checks the steppers that move a carrier along an animation clip, by position, by the number of
 * frames until the report, and by the state they leave in the player's record. Each test starts a
 * stepper as a sequence on the carrier's script, and the world's frames then carry it on. Speed,
 * brake and remaining frames live in that record and outlast a move, so several tests start a
 * second move to see what it takes over from the first.
 */
#include "turns/animation_extensions.h"

#include "support/test_world.h"

namespace pelvaro {
namespace {

// Positions are counted in thousandths of a clip, whatever its length in seconds: halfway along
// the road is 500.
constexpr float kClipFrames = 1000;

class Steppers : public testing::Test {
protected:
    Steppers() {
        test.scripts.add<Script>("Runner");
        test.load(R"(<object name="carrier"><script type="Runner"/><animation>
                         <clip name="road" length="10"/><clip name="ring" length="1" loop="true"/>
                     </animation></object>)");
        carrier = test.world().find("carrier");
    }

    void start(Sequence stepper) { carrier->tryGet<Script>()->start(std::move(stepper)); }
    RouteMove road(float frames) const { return {carrier, "road", frames, kClipFrames}; }
    AnimationExtensions::OnComplete report() {
        return [this](bool) { ++reports; };
    }
    float frameOf(const char* clip = "road") const {
        return carrier->animation().state(clip).normalizedTime * kClipFrames;
    }
    // Returns how many frames it took.
    int runUntilReport() {
        // Gives up after 1000 frames, so a move that never reports fails the comparison instead of
        // hanging.
        int frames = 0;
        for (const int before = reports; reports == before && frames < 1000; ++frames) test.step();
        return frames;
    }

    // The steppers and the count stand above the world because running sequences use them: members
    // are destroyed from the last to the first, so the world goes before them.
    AnimationExtensions steppers;
    int reports = 0;
    TestWorld test;
    ObjectRef carrier;
};

TEST_F(Steppers, EveryMoveTakesTheSameTimeAndEasesOutShortOfItsCount) {
    // Each row holds the frames asked for, the steps expected and the frames really covered. A
    // move of 300 takes 250 steps and covers 287.76, so the easing costs it about 12 frames.
    for (const auto& [count, steps, advance] : {std::tuple{300.0F, 250, 287.76F},
                                                {250.0F, 250, 237.90F},
                                                {200.0F, 250, 187.36F},
                                                {150.0F, 250, 137.46F},
                                                {100.0F, 250, 87.20F},
                                                {60.0F, 250, 47.26F},
                                                {33.0F, 251, 20.47F}}) {
        // Puts an end to the move before, so that the position measured below is this row's
        // advance alone.
        carrier->animation().stop();
        start(steppers.Play(road(count), report()));
        // The report comes one frame after the last step.
        EXPECT_EQ(runUntilReport(), steps + 1) << count;
        EXPECT_NEAR(frameOf(), advance, 0.01) << count;
        // The tolerance is one average step, 300 / 250 = 1.2 frames for the longest move.
        EXPECT_NEAR(steppers.players[0].leftFrames, 0, count / 250) << count;
    }
}

TEST_F(Steppers, ABrakedMoveReportsAndResumesAtItsOldSpeed) {
    start(steppers.Play(road(300), report()));
    test.step(149);
    steppers.players[0].braker = true;
    EXPECT_EQ(runUntilReport(), 2);
    // A move of 300 over 250 steps goes 1.2 frames a step. The 149 steps before the brake and one
    // more make 150 * 1.2 = 180, which leaves 120.
    EXPECT_NEAR(frameOf(), 180, 0.01);
    EXPECT_NEAR(steppers.players[0].leftFrames, 120, 0.01);

    // At the kept speed of 1.2 the rest takes 100 steps and one frame for the report; a move with
    // a speed of its own would have taken 250 steps.
    start(steppers.PlayP(road(119.9F), report()));
    EXPECT_EQ(runUntilReport(), 101);
}

TEST_F(Steppers, AContinuedMoveIgnoresTheBrakeAndReleasesIt) {
    start(steppers.PlayContinue(road(100), 500, report()));
    EXPECT_TRUE(steppers.players[0].braker);
    EXPECT_EQ(runUntilReport(), 101);
    // Starts from 500 and covers 87.9 of the 100 frames, the rest being lost to the easing.
    EXPECT_NEAR(frameOf(), 587.9, 0.01);
    EXPECT_FALSE(steppers.players[0].braker);
}

TEST_F(Steppers, StartingOneEndsThePlayersEarlierOne) {
    start(steppers.PlayContinue(road(200), 0, report()));
    test.step(50);
    const float halted = frameOf();
    start(steppers.Play(road(100), report()));
    // Far more than the 250 steps of the second move, so an earlier move still running would show
    // up in the distance or as a second report.
    test.step(400);
    EXPECT_NEAR(frameOf() - halted, 87.20, 0.01);
    EXPECT_EQ(reports, 1);
}

TEST_F(Steppers, OneThatCannotAdvanceEndsAtOnce) {
    // The brake is set beforehand to show that even a move of no length releases it.
    steppers.players[0].braker = true;
    start(steppers.Play(road(0), report()));
    EXPECT_EQ(runUntilReport(), 1);
    EXPECT_TRUE(carrier->animation().isPlaying("road"));
    EXPECT_EQ(carrier->animation().state("road").speed, 0);
    EXPECT_EQ(steppers.players[0].animSpeed, 0);
    EXPECT_EQ(steppers.players[0].leftFrames, 0);
    EXPECT_FALSE(steppers.players[0].braker);

    start(steppers.PlayContinue(road(100), 500, report()));  // at the speed 0 of the move before
    EXPECT_EQ(runUntilReport(), 1);
    start(steppers.Play(road(-40), report()));
    EXPECT_EQ(runUntilReport(), 1);
    // The continued move has placed the carrier at 500 before ending, and the backward one leaves
    // it there.
    EXPECT_EQ(frameOf(), 500);
}

TEST_F(Steppers, AMoveStopsAtTheEndOfItsClip) {
    // Only 10 of the 300 frames fit before the clip ends, so the report must come early and the
    // position must not run past the end.
    start(steppers.PlayContinue(road(300), 990, report()));
    EXPECT_LT(runUntilReport(), 15);
    EXPECT_EQ(frameOf(), kClipFrames);
}

TEST_F(Steppers, ThePlainOneRunsBackwardsAroundALoop) {
    start(AnimationExtensions::Play(carrier, "ring", -20, kClipFrames));
    test.step(60);
    // Going back 20 frames from the start wraps around to 1000 - 20 = 980.
    EXPECT_NEAR(frameOf("ring"), 980, 0.01);
}

TEST_F(Steppers, RealTimePlayGoesOnWhileTimeStandsStill) {
    test.world().timeScale = 0;
    start(AnimationExtensions::PlayTimescale(carrier, "road", false, report()));
    test.step(300);
    // Half of the ten-second clip passes in 300 frames although the world's time scale is 0, and
    // the other half in about as many.
    EXPECT_NEAR(frameOf(), 500, 2);
    EXPECT_NEAR(runUntilReport(), 302, 1);
}

}  // namespace
}  // namespace pelvaro
