#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace pelvaro {

using Notes = std::vector<std::string>;

// Notes the messages "a" and "b" and its trigger contacts, and does in its hooks what a test tells it to.
class Probe : public Script {
public:
    Probe(Object& object, Notes& notes) : Script(object), notes_(notes) {
        for (const char* method : {"a", "b"}) expose(method, [this, method] { notes_.emplace_back(method); });
    }

    std::function<void()> eachFrame;

    void onFrame() override {
        if (eachFrame) eachFrame();
    }
    void onTriggerContact(Object& trigger) override { notes_.push_back(trigger.name()); }

private:
    Notes& notes_;
};

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() { game.scripts.add<Probe>("Probe", notes); }

    Object& object(std::string_view name) { return *game.world().find(name); }
    Probe& probe(std::string_view name = "probe") { return *object(name).tryGet<Probe>(); }
    Notes takeNotes() { return std::exchange(notes, {}); }

    Notes notes;
    TestWorld game;
};

}  // namespace pelvaro
