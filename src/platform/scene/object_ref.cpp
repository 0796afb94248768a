#include "platform/scene/object_ref.h"

#include <stdexcept>

#include "platform/scene/world.h"

namespace pelvaro {

ObjectRef::ObjectRef(Object& object) : world_(&object.world()), object_(&object), life_(object.life_) {}

Object& ObjectRef::operator*() const {
    if (*this) return *object_;
    if (world_ == nullptr) throw std::logic_error("a handle was used before it was set");
    // That an object is missing has been reported, by name, where it was asked for.
    if (object_ != nullptr) world_->log().fault("a destroyed object was used in " + world_->sceneName());
    return world_->standIn();
}

}  // namespace pelvaro
