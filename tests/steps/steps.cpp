/*
 * Plays the game through the driver: taps a named button, lets frames run, and looks at the scene
 * or the world for the sign that the next tap will count. A wait that the driver gives up on
 * becomes an exception that says what was missing. The longer steps depend on the scene they start
 * in: launchToMenu comes first, then leaveMenuForMatch, then giveUpMatch, which ends in the menu
 * again.
 */
#include "steps/steps.h"

#include <stdexcept>

#include "match/race_report.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPlayButton = "Dugme veliko play";

}  // namespace

void waitSeconds(Driver& driver, double seconds) {
    driver.step(static_cast<int>(seconds * kFramesPerSecond));
}

void waitForScene(Driver& driver, std::string_view scene) {
    if (!driver.stepUntil([&] { return driver.scene() == scene; })) {
        throw std::runtime_error("the scene " + inQuotes(scene) + " never came");
    }
}

void tapAndSettle(Driver& driver, std::string_view button) {
    driver.tapWhenReady(button);
    waitSeconds(driver, 1.5);
}

void drag(Driver& driver, Vec2 from, Vec2 to, int frames) {
    driver.controls().press(from);
    driver.step();
    // The press, each move and the release get a frame of their own, so 30 moves take 32 frames.
    // The last move lands on the target itself, as its share is 30 / 30.
    for (int frame = 1; frame <= frames; ++frame) {
        driver.controls().move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        driver.step();
    }
    driver.controls().release();
    driver.step();
}

std::string textOf(Driver& driver, std::string_view name) {
    for (const SeenText& seen : driver.texts()) {
        if (seen.name == name) return seen.text;
    }
    return {};
}

void launchToMenu(Driver& driver) {
    driver.tapWhenReady(kPlayButton);
    waitForScene(driver, "Menu");
    // The menu takes taps once the planet has arrived.
    Animation& planet = driver.world().find("Intro")->animation();
    if (!driver.stepUntil([&] { return !planet.isPlaying("Intro"); }))
        throw std::runtime_error("the planet flies on");
    waitSeconds(driver, 1);
}

void leaveMenuForMatch(Driver& driver) {
    driver.tapWhenReady(kPlayButton);
    waitForScene(driver, "Play");
}

void giveUpMatch(Driver& driver) {
    if (!driver.stepUntil([&] { return reportRace(driver.world())->open; }))
        throw std::runtime_error("no question came");
    // The report counts the answers from 0 and the slots are named from 1: a correct answer of 0
    // taps Slot1/odgovor.
    driver.tapWhenReady("Slot" + std::to_string(reportRace(driver.world())->correct + 1) + "/odgovor");
    tapAndSettle(driver, "Dugme profil2");
    tapAndSettle(driver, "Dugme main");
    driver.tapWhenReady("Yes");
    waitForScene(driver, "Menu");
}

}  // namespace pelvaro
