// A soaked game must be one that the driver can play again from its script.
#include "soak/soak_game.h"

#include <gmock/gmock.h>

#include "drive/commands.h"
#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::HasSubstr;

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
    const std::vector<std::string> script{"set PlayerInfo text 0", "set coins int -3", "step 300",
                                          "tap \"Dugme veliko play\"", "step 600"};
    const Replay again = replay(bakedAssets(), 1, script);
    EXPECT_THAT(again.failure.value_or(""), HasSubstr("the coins are -3"));
}

}  // namespace
}  // namespace pelvaro
