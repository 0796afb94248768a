#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/component.h"
#include "platform/scene/message.h"
#include "platform/scene/sequence.h"

namespace pelvaro {

// A component with behaviour. Scripts are constructed once every object of their scene exists; all of a
// scene's are constructed before the first onCreate, and all are created before the first onStart.
class Script : public Component {
public:
    using Component::Component;

    virtual void onCreate() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onTriggerContact(Object& /*trigger*/) {}
    virtual void onPauseChanged(bool /*pauseStatus*/) {}

    // Runs the sequence's first step at once.
    void start(Sequence sequence) { start({}, std::move(sequence)); }
    void start(std::string name, Sequence sequence);
    // Stops every running sequence of that name. One that is in the middle of a step finishes the step.
    void stop(std::string_view name);
    void stopAllSequences();
    bool isRunning(std::string_view name) const;

    // Delayed calls are not sequences: they outlast stopAllSequences, and die with the object.
    void callAfter(double delay, std::string name, std::function<void()> call);
    void cancelCalls(std::string_view name);

    // Makes a method reachable by name: for messages, clip events, controls and the host. It takes nothing,
    // an int, a std::string or an ObjectRef, and a name may have one of each. One that takes nothing also
    // serves messages whose argument no other fits.
    template <class Method>
    void expose(std::string name, Method method) {
        if constexpr (std::is_invocable_v<Method>) {
            methods_[std::move(name)][0] = [method](const MessageArgument&) { method(); };
        } else if constexpr (std::is_invocable_v<Method, int>) {
            exposeTaking<int>(std::move(name), method);
        } else if constexpr (std::is_invocable_v<Method, std::string>) {
            exposeTaking<std::string>(std::move(name), method);
        } else {
            exposeTaking<ObjectRef>(std::move(name), method);
        }
    }

    // Returns whether the script has such a method.
    bool receive(std::string_view method, const MessageArgument& argument);

private:
    friend class World;

    template <class Argument, class Method>
    void exposeTaking(std::string name, Method method) {
        methods_[std::move(name)][MessageArgument(Argument{}).index()] =
            [method](const MessageArgument& argument) { method(std::get<Argument>(argument)); };
    }

    using Overloads = std::map<std::size_t, std::function<void(const MessageArgument&)>>;
    std::map<std::string, Overloads, std::less<>> methods_;
    bool started_ = false;
};

}  // namespace pelvaro
