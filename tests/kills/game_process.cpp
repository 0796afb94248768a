/*
 * Forks a child that plays the game on a save folder and reports to its parent through a pipe. The
 * child compares the values it loaded with the expected ones, writes the playing line, then plays
 * matches without end; trouble makes it write the reason and exit with 1. In the parent,
 * waitUntilPlaying reads that pipe, stop freezes the child and kill ends it. pid_ goes back to -1
 * once the child is reaped, and stop and kill then leave it alone.
 */
#include "kills/game_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "desktop/built_settings.h"
#include "desktop/files/places.h"
#include "player/player.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPlaying = "playing\n";

void say(int pipe, std::string_view text) {
    // write may take only part of the text, so the rest is offered again.
    while (!text.empty()) {
        const ssize_t written = write(pipe, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[noreturn]] void giveUp(int pipe, const std::string& why) {
    say(pipe, why);
    // _exit skips the exit handlers and buffered output that the fork copied from the parent.
    _exit(1);
}

Habits drawHabits(std::mt19937_64& random) {
    constexpr std::array kSkills{Skill::Perfect, Skill::Average, Skill::Guessing};
    const auto flip = [&random] { return random() % 2 == 0; };
    // Braces evaluate in order, so a seed gives the same habits only while this order stays.
    return {.skill = kSkills.at(random() % kSkills.size()),
            .takesShortcuts = flip(),
            .spins = flip(),
            .usesHelps = flip(),
            .usesTraps = flip(),
            .buysEnergy = flip()};
}

// A warning about the save file, or a fault, ends the run: either means that something was lost or broken.
[[noreturn]] void play(const std::filesystem::path& saveFolder, const SavedState& expected,
                       GameProcess::Pace pace, std::uint64_t seed, int pipe) try {
    // Declared before the driver so that it outlives the log callback that writes into it.
    std::vector<std::string> trouble;
    Driver driver({.assets = findAssets(),
                   .seed = seed,
                   .saveFolder = saveFolder,
                   .settings = builtSettings(),
                   .log = [&trouble](std::string_view line) {
                       if (line.find("save.sqlite") != std::string_view::npos) trouble.emplace_back(line);
                   }});
    if (driver.preferences().values() != expected.values) {
        SavedState found{.readable = true, .values = driver.preferences().values()};
        giveUp(pipe, "the game did not find what the file held:" + difference(expected, found));
    }
    if (!trouble.empty()) giveUp(pipe, "at launch: " + trouble.front());
    say(pipe, kPlaying);

    const auto started = std::chrono::steady_clock::now();
    const std::int64_t firstFrame = driver.world().frame();
    driver.afterFrame = [&] {
        if (!trouble.empty()) giveUp(pipe, "while it played: " + trouble.front());
        if (!driver.faults().empty()) giveUp(pipe, "a fault: " + driver.faults().front());
        if (pace == GameProcess::Pace::Fastest) return;
        // Counted from the start, so a slow frame is made up for later: at 60 frames a second,
        // frame 120 would be due after 120 x 16666 = 1999920 microseconds.
        const std::int64_t frames = driver.world().frame() - firstFrame;
        std::this_thread::sleep_until(started +
                                      frames * std::chrono::microseconds(1000000 / kFramesPerSecond));
    };
    std::mt19937_64 random(seed);
    Player player(driver, drawHabits(random), seed);
    while (true) player.playMatch();
} catch (const std::exception& error) {
    // An exception let out of here would unwind into the parent's code that the fork copied.
    giveUp(pipe, std::string("it stopped: ") + error.what());
}

std::string describeEnd(int status) {
    if (WIFEXITED(status)) return "it ended with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "it died of signal " + std::to_string(WTERMSIG(status));
    return "it ended";
}

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& saveFolder, const SavedState& expected, Pace pace,
                         std::uint64_t seed, const std::filesystem::path& temporaryFolder) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("no fork");
    if (pid_ == 0) {
        close(ends[0]);
        // The driver's own scratch folder would outlive a killed game.
        setenv("TMPDIR", temporaryFolder.c_str(), 1);
        play(saveFolder, expected, pace, seed, ends[1]);
    }
    // If the parent kept this write end open, its reads would never see the end of the pipe and
    // whatItSaid would hang.
    close(ends[1]);
    reports_ = ends[0];
}

GameProcess::~GameProcess() {
    kill();
    close(reports_);
}

std::string GameProcess::whatItSaid() {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(reports_, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    return text;
}

std::string GameProcess::waitUntilPlaying() {
    std::string text;
    char letter = 0;
    while (text != kPlaying && read(reports_, &letter, 1) == 1) text += letter;
    if (text == kPlaying) return {};
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return text + whatItSaid() + " (" + describeEnd(status) + ")";
}

std::string GameProcess::stop() {
    if (pid_ <= 0) return "it had ended already";
    ::kill(pid_, SIGSTOP);
    int status = 0;
    // WUNTRACED makes this return for a stopped child as well as an ended one. A stopped child
    // keeps its pid_, so kill can still reach it.
    waitpid(pid_, &status, WUNTRACED);
    if (WIFSTOPPED(status)) return {};
    pid_ = -1;
    return whatItSaid() + " (" + describeEnd(status) + ")";
}

void GameProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // SIGKILL ends a stopped child too, and after this wait it can no longer write to the save
    // file.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace pelvaro
