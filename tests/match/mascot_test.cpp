/*
 * Plays short stretches of a match and checks which clip the mascot runs after each event. The
 * fixture reads the animation of one object, and the tests steer the match through its flags, its
 * buttons and the saved preferences. A cue reaches the animation only some frames after its event,
 * so time has to be stepped between an action and its check.
 */
#include <gmock/gmock.h>

#include "bare_match.h"

namespace pelvaro {
namespace {

class MascotTest : public BareMatch {
protected:
    Animation& body() { return test.world().find("Karakter telo")->animation(); }
    bool plays(const char* clip) { return body().isPlaying(clip); }
    bool runUntilItPlays(const char* clip) {
        return runUntil([this, clip] { return plays(clip); });
    }
    // The cues are taken every third frame.
    void stepAPass() { test.step(4); }
};

TEST_F(MascotTest, ThinksCheersPuzzlesAndPointsAtContinue) {
    load();
    ASSERT_TRUE(runUntilItPlays("Karakter razmislja"));
    ASSERT_TRUE(runToQuestion());
    answerWrong(1);
    stepAPass();
    ASSERT_TRUE(plays("Karakter zbunjen loop"));
    test.stepSeconds(0.5F);
    // The clip loops, so isPlaying() cannot tell one long run from a restart. A restart would put
    // the time back near zero, below this value.
    const float puzzled = body().state("Karakter zbunjen loop").normalizedTime;
    answerWrong(2);
    stepAPass();
    EXPECT_GT(body().state("Karakter zbunjen loop").normalizedTime, puzzled) << "not started again";

    answerRight();
    stepAPass();
    EXPECT_TRUE(plays("Karakter srecan kratko"));
    EXPECT_TRUE(runUntilItPlays("Karakter Srecan"));
    EXPECT_TRUE(runUntilItPlays("Karakter idle 1"));
    ASSERT_TRUE(runToContinue());
    EXPECT_TRUE(plays("Karakter za play dugme"));

    // Idling at the Continue button, it points at it again and again.
    for (int reminder = 0; reminder < 2; ++reminder) {
        ASSERT_TRUE(runUntilItPlays("Karakter idle 1"));
        const float idle = test.world().time();
        ASSERT_TRUE(runUntilItPlays("Karakter za play dugme"));
        EXPECT_LE(test.world().time() - idle, 5.1F);
    }
}

TEST_F(MascotTest, RemindsWithoutPointingWhenTheSoundIsOff) {
    test.preferences.setInt("sound", 0);
    load();
    ASSERT_TRUE(runToQuestion());
    answerRight();
    ASSERT_TRUE(runToContinue());
    test.stepSeconds(1.1F);
    EXPECT_TRUE(runUntilItPlays("Karakter idle trenutak"));
    EXPECT_FALSE(plays("Karakter za play dugme"));
}

TEST_F(MascotTest, KeepsStillForTheHouseAdvertAndReactsAfterwards) {
    load();
    ASSERT_TRUE(runToQuestion());
    // The answer falls while the advert counts as playing. Once the flag is cleared, one pass
    // brings the cheer, so the reaction is put off and not dropped.
    match().advert.playingAdds = true;
    answerRight();
    test.stepSeconds(0.5F);
    EXPECT_FALSE(plays("Karakter srecan kratko"));
    match().advert.playingAdds = false;
    stepAPass();
    EXPECT_TRUE(plays("Karakter srecan kratko"));
}

}  // namespace
}  // namespace pelvaro
