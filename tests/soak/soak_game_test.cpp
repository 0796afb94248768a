// A soaked game must be one that the driver can play again from its script.
#include "soak/soak_game.h"

#include <gmock/gmock.h>

#include "drive/commands.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST(SoakGame, ItsScriptPlaysTheSameGameAgain) {
    const SoakOutcome game = soakGame(bakedAssets(), 11, {});
    ASSERT_EQ(game.failure, std::nullopt);
    EXPECT_GE(game.matches, 1);
    EXPECT_THAT(game.script, testing::Contains(HasSubstr("tap ")));

    const Replay again = replay(bakedAssets(), game.seed, game.script);
    EXPECT_EQ(again.failure, std::nullopt);
    EXPECT_EQ(again.ending, game.ending);
}

TEST(SoakGame, ItsReplayFindsWhatTheWatchFound) {
    // A character that no font of the game has is a fault, once its text is laid out to be looked at.
    const std::vector<std::string> script{"set PlayerInfo text 0",
                                          "step 300",
                                          "tap \"Dugme veliko play\"",
                                          "step 600",
                                          "text coinsText \"\ue000\"",
                                          "look",
                                          "step 2"};
    const Replay again = replay(bakedAssets(), 1, script);
    // As the game wrote it, to be found in what the soak reported.
    EXPECT_THAT(again.failure.value_or(""), AllOf(HasSubstr("no glyph"), Not(HasSubstr("\\\""))));
}

}  // namespace
}  // namespace pelvaro
