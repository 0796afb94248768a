/*
 * Forwards a script's sequences and delayed calls to its world's scheduler, with the script itself
 * as their owner, and dispatches messages to the methods that expose has stored by name and
 * argument type.
 */
#include "platform/scene/script.h"

#include "platform/base/guarded.h"
#include "platform/scene/world.h"

namespace pelvaro {

void Script::start(std::string name, Sequence sequence) {
    world().scheduler().start(*this, std::move(name), std::move(sequence));
}

void Script::stop(std::string_view name) { world().scheduler().stop(*this, name); }

void Script::stopAllSequences() { world().scheduler().stopAll(*this); }

bool Script::isRunning(std::string_view name) const { return world().scheduler().isRunning(*this, name); }

void Script::callAfter(double delay, std::string name, std::function<void()> call) {
    world().scheduler().callAfter(*this, delay, std::move(name), std::move(call));
}

void Script::cancelCalls(std::string_view name) { world().scheduler().cancelCalls(*this, name); }

bool Script::receive(std::string_view method, const MessageArgument& argument) {
    const auto named = methods_.find(method);
    if (named == methods_.end()) return false;
    const Overloads& overloads = named->second;
    // A message with an int looks for the method that takes an int, then for the one stored under
    // 0, which takes nothing. If the name has only a std::string version, the result is false.
    auto fitting = overloads.find(argument.index());
    if (fitting == overloads.end()) fitting = overloads.find(0);
    if (fitting == overloads.end()) return false;
    guarded(world().log(), [&] { fitting->second(argument); });
    return true;
}

}  // namespace pelvaro
