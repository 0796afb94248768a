#include "platform/scene/object.h"

#include "platform/runtime.h"

namespace pelvaro {

World& Component::world() const { return object_.world(); }

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), life_(std::make_shared<char>()) {}

Object::~Object() {
    // This goes first, so that handles watching it find the object gone while its components are
    // still being destroyed.
    life_.reset();
    // Scripts were added last, and may still use the other components as they go.
    while (!components_.empty()) components_.pop_back();
}

void Object::rename(std::string name) {
    world_.tree().forgetIndexes();
    name_ = std::move(name);
}

float Object::effectiveOpacity() const {
    // Opacities multiply up the family: 0.5 below a parent of 0.5 comes to 0.25.
    return parent_ == nullptr ? opacity : opacity * parent_->effectiveOpacity();
}

ObjectRef Object::parent() const { return parent_ != nullptr ? ObjectRef(*parent_) : ObjectRef(world_); }

ObjectRef Object::child(int index) const {
    if (index >= 0 && index < childCount()) return *children_[index];
    reportMissing("child " + std::to_string(index));
    return ObjectRef(world_);
}

ObjectRef Object::child(std::string_view path) const {
    ObjectRef found = tryChild(path);
    if (!found) reportMissing("child " + inQuotes(path));
    return found;
}

// Each step takes the first child of that name and does not turn back. With two children "a", of
// which only the second has a "b", "a/b" finds nothing.
ObjectRef Object::tryChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* next = childNamed(path.substr(0, slash));
    if (next == nullptr) return ObjectRef(world_);
    return slash == std::string_view::npos ? ObjectRef(*next) : next->tryChild(path.substr(slash + 1));
}

Object* Object::childNamed(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Object::detach() { world_.tree().makeRoot(*this); }

void Object::setLocalPose(const Pose& pose) {
    local_ = pose;
    moved();
}

void Object::setLocalPosition(Vec3 position) {
    local_.position = position;
    moved();
}

void Object::setLocalRotation(Quat rotation) {
    local_.rotation = rotation;
    moved();
}

void Object::setLocalScale(Vec3 scale) {
    local_.scale = scale;
    moved();
}

// Whatever is below a stale matrix is stale already.
void Object::moved() {
    if (std::exchange(matrixIsStale_, true)) return;
    for (Object* child : children_) child->moved();
}

const Mat4& Object::matrix() const {
    // Asking for the parent's matrix refreshes the stale ones above as well, so this leaves no
    // fresh matrix below a stale one. That is what lets moved() stop at the first stale matrix it
    // meets.
    if (std::exchange(matrixIsStale_, false)) {
        matrix_ = compose(local_.position, local_.rotation, local_.scale);
        if (parent_ != nullptr) matrix_ = parent_->matrix() * matrix_;
    }
    return matrix_;
}

Quat Object::rotation() const {
    // Built from the rotations themselves, since the matrix has scale mixed into it.
    return parent_ == nullptr ? local_.rotation : parent_->rotation() * local_.rotation;
}

void Object::setPosition(Vec3 position) {
    if (parent_ == nullptr) return setLocalPosition(position);
    // Below a parent that has shrunk to nothing, no local position leads there.
    if (glm::determinant(parent_->matrix()) == 0) return;
    // Below an unrotated parent at x = 10 with scale 2, a world x of 14 becomes a local x of 2.
    setLocalPosition(transformPoint(glm::inverse(parent_->matrix()), position));
}

void Object::setRotation(Quat rotation) {
    // The inverse stands on the left because rotation() puts the parent's on the left, and the two
    // then cancel.
    setLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->rotation()) * rotation);
}

void Object::lookAt(Vec3 target) {
    // A target at the object's own position gives no direction to turn to, so the rotation stays.
    if (target != position()) setRotation(lookRotation(target - position()));
}

template <class T>
T& Object::require(T* found, std::string_view kind) {
    if (found != nullptr) return *found;
    reportMissing(std::string(kind));
    return *world_.standIn().tryGet<T>();
}

void Object::reportMissing(const std::string& what) const {
    if (!world_.isStandIn(*this)) world_.log().fault(inQuotes(name_) + " has no " + what);
}

Animation& Object::animation() { return require(tryGet<Animation>(), "animation"); }
Animator& Object::animator() { return require(tryGet<Animator>(), "animator"); }
AudioSource& Object::audio() { return require(tryGet<AudioSource>(), "audio source"); }
Camera& Object::camera() { return require(tryGet<Camera>(), "camera"); }
Collider& Object::collider() { return require(tryGet<Collider>(), "collider"); }
ParticleSystem& Object::particles() { return require(tryGet<ParticleSystem>(), "particles"); }
Renderer& Object::renderer() { return require(tryGet<Renderer>(), "renderer"); }
TextMesh& Object::text() { return require(tryGet<TextMesh>(), "text"); }
Trail& Object::trail() { return require(tryGet<Trail>(), "trail"); }

ParticleSystem& Object::particlesInChildren() {
    return require(tryGetInChildren<ParticleSystem>(), "particles below it");
}
TextMesh& Object::textInChildren() { return require(tryGetInChildren<TextMesh>(), "text below it"); }
Trail& Object::trailInChildren() { return require(tryGetInChildren<Trail>(), "trail below it"); }

// The object owns the component from here on. The reference stays good as the list grows, since
// only the owning pointers move.
Component& Object::adopt(std::unique_ptr<Component> component) {
    world_.tree().forgetIndexes();
    return *components_.emplace_back(std::move(component));
}

// Every script gets the message, also after one has received it. The size is read anew on each
// pass, so a script that a receiver adds gets the same message too.
bool Object::sendMessage(std::string_view method, const MessageArgument& argument, Receiver receiver) {
    bool received = false;
    // By index, as a receiver may add a component.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* script = dynamic_cast<Script*>(components_[i].get());
        if (script != nullptr && script->receive(method, argument)) received = true;
    }
    if (!received && receiver == Receiver::Required) {
        world_.log().warning(inQuotes(name_) + " has no receiver for " + inQuotes(method));
    }
    return received;
}

}  // namespace pelvaro
