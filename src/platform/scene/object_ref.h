#pragma once

#include <memory>

namespace pelvaro {

class Object;
class World;

// A weak handle. Using one whose object is missing or destroyed is a reported fault: it then reaches a
// stand-in that is part of no scene, so the game goes on. (A handle that was never set throws, which ends the
// hook or sequence with a fault.)
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(Object& object);
    // A handle to nothing.
    explicit ObjectRef(World& world) : world_(&world) {}

    explicit operator bool() const { return !life_.expired(); }
    Object& operator*() const;
    Object* operator->() const { return &**this; }
    // Null when there is no object.
    Object* get() const { return *this ? object_ : nullptr; }

    bool operator==(const ObjectRef& other) const { return get() == other.get(); }

private:
    World* world_ = nullptr;
    Object* object_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace pelvaro
