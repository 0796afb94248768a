/*
 * Wraps a small scene in a definitions file, loads it into a fresh World, and drives that World
 * frame by frame. load() has to come before any step, tap or back, since these use the World it
 * makes. Faults gather in the host's log, and those not taken by the end fail the test.
 */
#include "support/test_world.h"

namespace pelvaro {

TestWorld::~TestWorld() {
    for (const std::string& fault : takeFaults()) ADD_FAILURE() << "fault: " << fault;
}

World& TestWorld::load(const std::string& objects, const std::string& definitions, const std::string& name) {
    resources.files["scenes/test.xml"] = "<definitions><font name='label'/><scene name='" + name + "'>" +
                                         objects + "</scene>" + definitions + "</definitions>";
    // Replaces the World of an earlier load, so references into that one no longer hold.
    world_.emplace(host, scripts, 1);
    world_->loadScene(name);
    return *world_;
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->runFrame();
}

void TestWorld::tap(Vec2 point) {
    world_->input().pressPointer(point);
    // The release follows without a frame between, so both are waiting when the two frames run.
    world_->input().releasePointer();
    step(2);
}

void TestWorld::back() {
    world_->input().pressBack();
    world_->input().releaseBack();
    step(2);
}

std::vector<std::string> TestWorld::takeFaults() {
    // Moves the mark to the end of the log and keeps the old one: with 2 faults taken and 3
    // logged, only the third is returned.
    const auto taken = static_cast<std::ptrdiff_t>(std::exchange(faultsTaken_, log.faults().size()));
    return {log.faults().begin() + taken, log.faults().end()};
}

}  // namespace pelvaro
