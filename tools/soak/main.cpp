/*
 * Plays many games with seeds that follow one another, spread over several threads, and sums up
 * how they went. Each thread draws the next index from a shared counter, plays that game on its
 * own and then takes a lock to add the outcome to the common tally. A failed game has its script
 * written to a file and replayed at once, to tell whether the script alone repeats the failure.
 * The exit code is 0 if no game failed, 1 after a failure or an exception, and 2 for wrong
 * arguments.
 */
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <span>
#include <thread>

#include "desktop/files/places.h"
#include "drive/option_pairs.h"
#include "platform/base/strings.h"
#include "soak/soak_game.h"
#include "soak/tally.h"

namespace pelvaro {
namespace {

struct SoakOptions {
    int games = 10;
    std::uint64_t seed = 1;
    int jobs = 1;
    SettingChoice choice;
    std::filesystem::path failures = ".";  // where the scripts of failed games go
};

constexpr std::string_view kUsage =
    "usage: pelvaro-soak [--matches N] [--seed S] [--jobs J] [--skill perfect|average|guessing|absent]\n"
    "                    [--level L] [--monkey on|off] [--failures DIR]\n";

std::optional<SoakOptions> parseOptions(std::span<char*> arguments) {
    SoakOptions options;
    const bool read = readOptionPairs(arguments, [&](std::string_view name, std::string_view value) {
        // Parsed once for all the options that take a number. A value that does not suit its
        // option matches no branch and ends in the refusal below, just like an unknown name.
        const std::optional<int> number = parseInt(value);
        if (name == "--matches" && number && *number > 0) {
            options.games = *number;
        } else if (const auto seed = parseInt64(value); name == "--seed" && seed) {
            // A negative seed is accepted and wraps round: -1 becomes the largest 64-bit number.
            options.seed = *seed;
        } else if (name == "--jobs" && number && *number > 0) {
            options.jobs = *number;
        } else if (const auto skill = skillNamed(value); name == "--skill" && skill) {
            options.choice.skill = skill;
        } else if (name == "--level" && number && *number > 0) {
            options.choice.level = number;
        } else if (name == "--monkey" && (value == "on" || value == "off")) {
            options.choice.monkey = value == "on";
        } else if (name == "--failures") {
            options.failures = value;
        } else {
            return false;
        }
        return true;
    });
    return read ? std::optional(options) : std::nullopt;
}

// Writes the script that repeats a failed game, and tells whether replaying it does.
void reportFailure(const std::filesystem::path& assets, const SoakOptions& options, const SoakOutcome& game) {
    // Named after the seed, so a later failure with the same seed overwrites the script. The game
    // must have failed, as its failure is read below without a check.
    const std::filesystem::path file = options.failures / ("soak-" + std::to_string(game.seed) + ".txt");
    std::error_code ignored;
    std::filesystem::create_directories(options.failures, ignored);
    std::ofstream script(file);
    for (const std::string& line : game.script) script << line << '\n';
    script.close();
    // Replayed from the lines in memory, so the verdict does not depend on whether the file could
    // be written.
    const Replay again = replay(assets, game.seed, game.script);
    // A hang is no answer of the driver's: its replay ends where the game stood.
    const bool repeated =
        again.failure ? game.failure->find(*again.failure) != std::string::npos : again.ending == game.ending;
    // The stream is still asked after its closing, so a failure to open, write or flush the script
    // shows in the message.
    std::cout << "FAILED seed " << game.seed << ": " << *game.failure << "\n  " << describe(game.setting)
              << "\n  repeat with: pelvaro-drive --seed " << game.seed << " < "
              << (script ? file.string() : "(the script could not be written to " + file.string() + ")")
              << "\n  "
              << (repeated ? "and its replay repeats it"
                           : "but its replay ends otherwise, at " + again.ending)
              << '\n';
}

int soak(const SoakOptions& options) {
    const std::filesystem::path assets = findAssets();
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int> next = 0;
    std::mutex reporting;
    Tally tally;
    auto work = [&] {
        // The increment is atomic, so no two threads get the same index. Each thread stops at its
        // first index past the end.
        for (int index = next++; index < options.games; index = next++) {
            // The seed depends on the index alone: with --seed 5, the game of index 3 has seed 8,
            // whatever the number of jobs.
            const SoakOutcome game =
                soakGame(assets, options.seed + static_cast<std::uint64_t>(index), options.choice);
            // Games run outside the lock. It is held through the replay of a failure too, so that
            // reports do not mix, and other threads wait with their outcomes until then.
            const std::scoped_lock lock(reporting);
            tally.add(game);
            if (game.failure) reportFailure(assets, options, game);
        }
    };
    std::vector<std::jthread> jobs;
    jobs.reserve(static_cast<std::size_t>(options.jobs));
    for (int job = 0; job < options.jobs; ++job) jobs.emplace_back(work);
    // Destroying a jthread joins it. Only after this are all games in the tally and the time
    // complete, and the tally can be read without the lock.
    jobs.clear();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << tally.summary() << "in " << took.count() << " s\n";
    return tally.failures() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace pelvaro

int main(int argc, char** argv) try {
    // The program's own name is left out.
    const auto options = pelvaro::parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << pelvaro::kUsage;
        return 2;
    }
    return pelvaro::soak(*options);
} catch (const std::exception& error) {
    std::cerr << "pelvaro-soak: " << error.what() << '\n';
    return 1;
}
