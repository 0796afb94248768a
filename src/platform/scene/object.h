#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/message.h"

namespace pelvaro {

class Animation;
class Animator;
class AudioSource;
class Camera;
class Collider;
class ParticleSystem;
class Renderer;
class TextMesh;
class Trail;

// A camera draws, and picks on, the layers of its mask.
enum Layer : unsigned {
    kBackdropLayer = 1U << 0U,
    kGlobeLayer = 1U << 1U,
    kInterfaceLayer = 1U << 2U,
    kOverlayLayer = 1U << 3U,
};

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

// A node of the scene: a name, a place, children and components. The World makes and owns them.
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void rename(std::string name);

    // An inactive object, and all below it, is not found, drawn, picked, animated or given frames.
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_ && (parent_ == nullptr || parent_->isActive()); }
    bool isActiveItself() const { return active_; }

    // Fades the object and all below it. At 0 they are neither drawn nor picked, but are still found and run.
    float opacity = 1;
    float effectiveOpacity() const;

    Layer layer = kInterfaceLayer;

    // --- Family. A child that is asked for and missing is a fault, unless it is only tried for.

    ObjectRef parent() const;
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    ObjectRef child(int index) const;
    // A name, or names joined by "/". Inactive children are found too.
    ObjectRef child(std::string_view path) const;
    ObjectRef tryChild(std::string_view path) const;
    // Makes the object a root, and leaves it where it is in the world.
    void detach();

    // --- Place.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localScale() const { return local_.scale; }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    const Mat4& matrix() const;  // from the object's own space to the world
    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    // Both along the object's own axes.
    void translate(Vec3 distance) { setPosition(position() + rotation() * distance); }
    void rotate(Vec3 degrees) { setLocalRotation(glm::normalize(local_.rotation * fromEuler(degrees))); }
    void lookAt(Vec3 target);

    // The local pose that the scene gave it, from which relative clip tracks count.
    Pose rest;

    // --- Components. One that is asked for and missing is a fault, and a stand-in's is returned.

    Animation& animation();
    Animator& animator();
    AudioSource& audio();
    Camera& camera();
    Collider& collider();
    ParticleSystem& particles();
    Renderer& renderer();
    TextMesh& text();
    Trail& trail();

    // The first one on the object or below it, depth first.
    ParticleSystem& particlesInChildren();
    TextMesh& textInChildren();
    Trail& trailInChildren();

    // Null when there is none. Scripts are reached this way too.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* tryGetInChildren() const {
        T* found = tryGet<T>();
        for (auto child = children_.begin(); found == nullptr && child != children_.end(); ++child) {
            found = (*child)->tryGetInChildren<T>();
        }
        return found;
    }

    // The nearest at or above this object.
    template <class T>
    T* tryGetInParents() const {
        T* found = tryGet<T>();
        return found != nullptr || parent_ == nullptr ? found : parent_->tryGetInParents<T>();
    }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...)));
    }
    Component& adopt(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- Named messages: each script of the object that has such a method runs it at once.

    // Returns whether any did.
    bool sendMessage(std::string_view method, const MessageArgument& argument = {},
                     Receiver receiver = Receiver::Optional);

private:
    friend class ObjectRef;
    friend class ObjectTree;

    template <class T>
    T& require(T* found, std::string_view kind);
    void reportMissing(const std::string& what) const;
    void moved();
    Object* childNamed(std::string_view name) const;

    World& world_;
    std::string name_;
    bool active_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    Pose local_;
    mutable Mat4 matrix_{1};
    mutable bool matrixIsStale_ = true;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<void> life_;  // handles watch this
};

}  // namespace pelvaro
