/*
 * Wraps a named message as a delivery that looks its object up only when run; if none is found,
 * nothing happens.
 */
#include "platform/host/inbox.h"

#include "platform/scene/world.h"

namespace pelvaro {

void Inbox::postMessage(std::string object, std::string method, std::string text) {
    post([object = std::move(object), method = std::move(method), text = std::move(text)](World& world) {
        if (const ObjectRef target = world.tryFind(object)) target->sendMessage(method, text);
    });
}

}  // namespace pelvaro
