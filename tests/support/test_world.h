#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/runtime.h"
#include "support/fake_host.h"

namespace pelvaro {

// A World over a fake host. Register scripts and put resources in place, then load a small scene. A fault
// that the test has not taken fails it.
class TestWorld : public FakeHost {
public:
    TestWorld() = default;
    ~TestWorld();

    ScriptRegistry scripts;

    // `objects` are the children of a scene of that name; `definitions` stand beside it. The font "label" is
    // given.
    World& load(const std::string& objects, const std::string& definitions = "",
                const std::string& name = "Test");
    World& world() { return *world_; }
    // For a fixture whose own members must outlive the scripts.
    void unload() { world_.reset(); }

    void step(int frames = 1);
    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }
    // Presses, runs a frame, releases and runs another.
    void tap(Vec2 point);
    // The same with the back key.
    void back();

    // The faults since the last call.
    std::vector<std::string> takeFaults();

private:
    std::optional<World> world_;
    std::size_t faultsTaken_ = 0;
};

}  // namespace pelvaro
