// Plays the game on one save folder and kills it with SIGKILL at random moments, again and again. Each time
// the game must start again with exactly what the save file held at the moment of the kill, without a
// warning about the file and without a fault.
//
//   pelvaro-kill-test [--kills N] [--seed N] [--longest-ms N] [--save DIR]

#include <chrono>
#include <iostream>
#include <random>
#include <span>
#include <thread>

#include "drive/option_pairs.h"
#include "kills/game_process.h"
#include "kills/snapshot.h"
#include "platform/base/strings.h"
#include "scratch/scratch_folder.h"

namespace pelvaro {
namespace {

struct Options {
    int kills = 200;
    std::uint64_t seed = 1;
    int longestMilliseconds = 6000;
    std::filesystem::path saveFolder;
    std::filesystem::path temporaryFolder;  // for what the killed games leave behind
};

std::optional<Options> parseOptions(std::span<char*> arguments) {
    Options options;
    const bool read = readOptionPairs(arguments, [&](std::string_view name, std::string_view value) {
        const std::optional<std::int64_t> number = parseInt64(value);
        if (name == "--save") {
            options.saveFolder = value;
        } else if (name == "--kills" && number > 0) {
            options.kills = static_cast<int>(*number);
        } else if (name == "--seed" && number) {
            options.seed = static_cast<std::uint64_t>(*number);
        } else if (name == "--longest-ms" && number > 0) {
            options.longestMilliseconds = static_cast<int>(*number);
        } else {
            return false;
        }
        return true;
    });
    return read ? std::optional(options) : std::nullopt;
}

struct Tally {
    int kills = 0;
    int midTransaction = 0;  // the game was killed between the start of a transaction and its commit
    int failures = 0;
};

struct Round {
    const Options& options;
    std::mt19937_64& random;
    Tally& tally;
    int number;

    std::filesystem::path file() const { return options.saveFolder / "save.sqlite"; }
    void fail(const std::string& what) const {
        ++tally.failures;
        std::cerr << "kill " << number << ": " << what << '\n';
    }
};

// Returns whether it stands stopped.
bool stopAtRandom(GameProcess& game, const Round& round) {
    const auto delay = std::uniform_int_distribution(0, round.options.longestMilliseconds)(round.random);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (const std::string ended = game.stop(); !ended.empty()) {
        round.fail(ended);
        return false;
    }
    return true;
}

void checkNothingSetAside(const Round& round) {
    if (!std::filesystem::exists(round.options.saveFolder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(round.options.saveFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.sqlite.unreadable")) round.fail("the file was set aside as " + name);
    }
}

// One launch, some play and a kill. Returns what the file holds afterwards.
SavedState killOnce(const SavedState& expected, const Round& round) {
    // Played as fast as it goes, the game writes nearly all the time. At its own pace it is mostly between
    // two transactions.
    const GameProcess::Pace pace =
        round.random() % 2 == 0 ? GameProcess::Pace::Own : GameProcess::Pace::Fastest;
    GameProcess game(round.options.saveFolder, expected, pace, round.random(), round.options.temporaryFolder);
    if (const std::string trouble = game.waitUntilPlaying(); !trouble.empty()) {
        round.fail(trouble);
        return readAfterKill(round.file());
    }
    if (!stopAtRandom(game, round)) return readAfterKill(round.file());

    if (isMidTransaction(round.file())) ++round.tally.midTransaction;
    const SavedState atStop = readWhileStopped(round.file());
    game.kill();
    ++round.tally.kills;

    SavedState after = readAfterKill(round.file());
    if (!atStop.readable) round.fail("the file cannot be read as the game stops: " + atStop.error);
    if (!after.readable) round.fail("the file cannot be read after the kill: " + after.error);
    if (after.values != atStop.values) round.fail("the kill changed the file:" + difference(atStop, after));
    checkNothingSetAside(round);
    return after;
}

int run(Options options) {
    const ScratchFolder scratch;
    if (options.saveFolder.empty()) options.saveFolder = scratch.path() / "save";
    options.temporaryFolder = scratch.path() / "games";
    std::filesystem::create_directories(options.temporaryFolder);
    std::mt19937_64 random(options.seed);
    Tally tally;
    // A folder of the caller's may hold a game already.
    SavedState expected = readAfterKill(options.saveFolder / "save.sqlite");
    const auto started = std::chrono::steady_clock::now();
    for (int round = 1; round <= options.kills; ++round) {
        expected = killOnce(expected, {options, random, tally, round});
    }
    // The last kill is checked by one more launch.
    const std::string trouble =
        GameProcess(options.saveFolder, expected, GameProcess::Pace::Own, random(), options.temporaryFolder)
            .waitUntilPlaying();
    if (!trouble.empty()) {
        ++tally.failures;
        std::cerr << "the last launch: " << trouble << '\n';
    }

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << tally.kills << " kills in " << static_cast<int>(seconds) << " s, " << tally.midTransaction
              << " of them in the middle of a transaction; the last save held " << expected.values.size()
              << " keys; " << tally.failures << " failures\n";
    return tally.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pelvaro

int main(int argc, char** argv) {
    const auto options = pelvaro::parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: pelvaro-kill-test [--kills N] [--seed N] [--longest-ms N] [--save DIR]\n";
        return 2;
    }
    return pelvaro::run(*options);
}
