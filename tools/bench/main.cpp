// Measures how fast the game runs and how much memory it takes, and holds each figure against its goal.
//
//   pelvaro-bench [--matches N]
//
// It needs the baked assets, and draws with whatever OpenGL ES the offscreen driver finds (Mesa's software
// renderer on a machine without a graphics card).
#include <algorithm>
#include <functional>
#include <iomanip>
#include <iostream>
#include <string_view>

#include "bench/frame_timer.h"
#include "bench/measures.h"
#include "desktop/files/places.h"
#include "drive/option_pairs.h"
#include "platform/runtime.h"
#include "player/player.h"

namespace pelvaro {
namespace {

constexpr int kFramesBetweenDrawings = 90;

struct Report {
    std::vector<Figure> figures;

    void add(Figure figure) { figures.push_back(std::move(figure)); }
    void note(std::string_view line) const { std::cout << "  " << line << '\n'; }

    // Returns whether every figure holds.
    bool print() const {
        bool allHold = true;
        std::cout << '\n';
        for (const Figure& figure : figures) {
            allHold = allHold && figure.holds();
            std::cout << std::left << std::setw(58) << figure.what << std::right << std::setw(10)
                      << std::fixed << std::setprecision(figure.value < 10 ? 2 : 0) << figure.value << ' '
                      << std::left << std::setw(6) << figure.unit << (figure.higherIsBetter ? ">= " : "<= ")
                      << std::setprecision(figure.bound < 10 ? 1 : 0) << figure.bound
                      << (figure.holds() ? "" : "   MISSED") << '\n';
        }
        return allHold;
    }
};

// Of the middle two, the mean: a frame that the machine held up does not move it.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::ranges::max_element(values);
}

DriverOptions optionsWithSeed(std::uint64_t seed) {
    return {.assets = findAssets(), .seed = seed, .log = [](std::string_view) {}};
}

// The launch: the game's first frame, then the first one drawn, which sets up the drawing too.
void timeLaunch(Report& report) {
    const auto start = BenchClock::now();
    Driver driver(optionsWithSeed(1));
    driver.step(1);
    const double firstFrame = millisecondsSince(start);
    driver.drawStats();
    report.note("the first frame's logic was done after " + std::to_string(int(firstFrame)) + " ms");
    report.add({"launch to the first frame drawn", millisecondsSince(start), "ms", 1000});
}

// Matches played by an average player without drawing: speed, the slowest frame and memory.
void timeMatches(Report& report, int matches) {
    Driver driver(optionsWithSeed(2));
    FrameTimer timer(driver);
    double residentAfterTen = 0;
    double heapAfterTen = 0;
    const auto start = BenchClock::now();
    const std::int64_t firstFrame = driver.world().frame();
    for (int match = 1; match <= matches; ++match) {
        // A player of its own for each match: a player keeps a record of its taps, and the driver of the
        // sounds and calls, which is not the game's memory.
        Player(driver, {.skill = Skill::Average, .takesShortcuts = true, .spins = true}, match).playMatch();
        driver.soundsPlayed().clear();
        driver.takeCalls();
        if (match == std::min(10, matches)) {
            residentAfterTen = residentMegabytes();
            heapAfterTen = heapMegabytes();
        }
    }
    const double seconds = millisecondsSince(start) / 1000;
    const double played = static_cast<double>(driver.world().frame() - firstFrame) / kFramesPerSecond;
    const double logicSeconds = (timer.logic.total + timer.sceneChanges.total) / 1000;

    report.note(std::to_string(matches) + " matches: " + std::to_string(int(played)) + " s of play in " +
                std::to_string(seconds) + " s, of which the game's own frames took " +
                std::to_string(logicSeconds) + " s; " + std::to_string(timer.logic.frames) +
                " frames, mean " + std::to_string(timer.logic.total / timer.logic.frames) + " ms");
    report.note(
        "the slowest of those frames on the clock took " + std::to_string(timer.slowestWork) +
        " ms of processor time, and the machine took the processor away from it " +
        (timer.slowestPreemptions == 1 ? "once" : std::to_string(timer.slowestPreemptions) + " times"));
    report.add(
        {"a match without drawing, with the player's own work", played / seconds, "x real", 300, true});
    report.add({"the same, the game's frames alone", played / logicSeconds, "x real", 300, true});
    report.add({"logic of the slowest frame, scene changes aside", timer.logic.slowest, "ms", 4});
    report.add({"the same, in processor time", timer.mostWork, "ms", 4});
    report.add({"the slowest frame that changed the scene", timer.sceneChanges.slowest, "ms", 100});
    report.add({"peak memory without drawing", peakResidentMegabytes(), "MB", 80});
    report.add({"growth of memory after the tenth match", residentMegabytes() - residentAfterTen, "MB", 1});
    report.add({"the same, of the heap in use", heapMegabytes() - heapAfterTen, "MB", 1});
}

struct Drawings {
    std::vector<double> milliseconds;
    std::vector<double> work;  // processor time, the renderer's threads included
    std::vector<double> drawCalls;
    std::vector<double> triangles;

    // The frame is drawn once before it is timed: a picture is decoded when it is first shown, which is the
    // work of loading, not of drawing.
    void time(Driver& driver) {
        driver.drawStats();
        const auto start = BenchClock::now();
        const double workBefore = processMilliseconds();
        const DrawStats stats = driver.drawStats();
        milliseconds.push_back(millisecondsSince(start));
        work.push_back(processMilliseconds() - workBefore);
        drawCalls.push_back(stats.drawCalls);
        triangles.push_back(stats.triangles);
    }
};

// Leaves the Earth alone on the screen of the first scene, close enough to fill it.
void showBareGlobe(Driver& driver) {
    driver.step(60);
    World& world = driver.world();
    const ObjectRef planet = world.find("PLANETA");
    for (Object* root : world.tree().roots()) root->setActive(root == &*planet);
    for (Object* part : planet->children())
        part->setActive(part->name() == "earth" || part->name() == "Intro");
    const ObjectRef camera = world.find("PLANETA/Intro/Camera");
    for (Object* part : camera->parent()->children()) part->setActive(part == &*camera);
    camera->setPosition({0, 0, -17.5F});
    camera->lookAt({0, 0, 0});
}

// A match of an average player, who stops every so often for `look`.
void playAndLook(const std::function<void(Driver&)>& look) {
    Driver driver(optionsWithSeed(4));
    Player player(driver, {.skill = Skill::Average, .takesShortcuts = true}, 4);
    driver.afterFrame = [&] {
        if (driver.scene() == "Play" && driver.world().frame() % kFramesBetweenDrawings == 0) look(driver);
    };
    player.playMatch();
    driver.afterFrame = nullptr;
}

// Frames of a match as a player sees them, at the driver's screenshot size. The match is played twice: first
// for the memory of a game that draws, then with a frame of the bare globe drawn after each, so that both are
// timed over the same stretch, whatever else the machine is doing meanwhile.
void timeDrawing(Report& report) {
    playAndLook([](Driver& driver) { driver.drawStats(); });
    const double peakMemory = peakResidentMegabytes();

    Driver bareGlobe(optionsWithSeed(3));
    showBareGlobe(bareGlobe);
    Drawings drawings;
    Drawings globe;
    playAndLook([&](Driver& driver) {
        drawings.time(driver);
        globe.time(bareGlobe);
    });

    report.note("the bare globe takes " + std::to_string(median(globe.milliseconds)) + " ms a frame (" +
                std::to_string(median(globe.work)) + " ms of processor time); " +
                std::to_string(drawings.milliseconds.size()) + " frames of a match, median " +
                std::to_string(median(drawings.milliseconds)) + " ms (" +
                std::to_string(median(drawings.work)) + "), slowest " +
                std::to_string(largest(drawings.milliseconds)) + " ms");
    report.add({"a match frame against a frame of the bare globe",
                median(drawings.milliseconds) / median(globe.milliseconds), "times", 1.5});
    report.add({"the same, in processor time", median(drawings.work) / median(globe.work), "times", 1.5});
    report.add({"draw calls of a match frame, at the most", largest(drawings.drawCalls), "calls", 150});
    report.add({"triangles of a match frame, at the most", largest(drawings.triangles), "", 60000});
    report.add({"peak memory with drawing", peakMemory, "MB", 300});
}

int matchesAsked(std::span<char*> arguments) {
    int matches = 100;
    const bool read = readOptionPairs(arguments, [&](std::string_view name, std::string_view value) {
        const std::optional<int> number = parseInt(value);
        if (name != "--matches" || !number || *number <= 0) return false;
        matches = *number;
        return true;
    });
    if (!read) throw std::runtime_error("usage: pelvaro-bench [--matches N], N above 0");
    return matches;
}

}  // namespace
}  // namespace pelvaro

int main(int argc, char** argv) try {
    using namespace pelvaro;
    const int matches = matchesAsked({argv + 1, argv + argc});
    Report report;
    // Memory without drawing is read before anything is drawn.
    timeMatches(report, matches);
    timeLaunch(report);
    timeDrawing(report);
    return report.print() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "pelvaro-bench: " << error.what() << '\n';
    return 2;
}
