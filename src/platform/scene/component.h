#pragma once

namespace pelvaro {

class Object;
class World;

// A component lives exactly as long as its object. Keep an ObjectRef, not a pointer to a component, unless
// both belong to the same scene.
class Component {
public:
    explicit Component(Object& object) : object_(object) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return object_; }
    World& world() const;

private:
    Object& object_;
};

}  // namespace pelvaro
