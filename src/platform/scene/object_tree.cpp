/*
 * Keeps the object hierarchy: it creates objects, moves them between parents and root lists,
 * destroys whole subtrees and answers lookups by name. Ownership sits in one map, while the child
 * and root lists hold plain pointers, so an object must be unlinked before it is freed. A change
 * of structure clears the indexes, and the next lookup rebuilds what it needs from a depth-first
 * walk.
 */
#include "platform/scene/object_tree.h"

#include <algorithm>

#include "platform/scene/script.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

void appendDepthFirst(Object& object, std::vector<Object*>& list) {
    list.push_back(&object);
    for (Object* child : object.children()) appendDepthFirst(*child, list);
}

// Sequences point into their script, so they must go before it does.
void endSequences(Object& object) {
    for (const auto& component : object.components()) {
        if (const auto* script = dynamic_cast<Script*>(component.get())) {
            object.world().scheduler().forget(*script);
        }
    }
}

}  // namespace

ObjectTree::~ObjectTree() {
    // roots() returns a copy, so the loop is undisturbed when destroy takes a root out of its
    // list.
    for (Object* root : roots()) destroy(*root);
}

Object& ObjectTree::create(World& world, std::string name, Object* parent) {
    auto made = std::make_unique<Object>(world, std::move(name));
    Object& object = *made;
    owned_.emplace(&object, std::move(made));
    object.parent_ = parent;
    if (parent != nullptr) object.layer = parent->layer;
    (parent != nullptr ? parent->children_ : sceneRoots_).push_back(&object);
    forgetIndexes();
    return object;
}

void ObjectTree::destroy(Object& object) {
    if (!owned_.contains(&object)) return;
    // The subtree is listed while its objects still exist, since the child lists live inside them.
    // Only its top needs unlinking, as the other parents go with it.
    std::vector<Object*> doomed;
    appendDepthFirst(object, doomed);
    for (Object* each : doomed) endSequences(*each);
    unlink(object);
    for (Object* each : doomed) owned_.erase(each);
    forgetIndexes();
}

void ObjectTree::destroyScene() {
    while (!sceneRoots_.empty()) destroy(*sceneRoots_.back());
}

void ObjectTree::makeRoot(Object& object) {
    if (object.parent_ == nullptr) return;
    // Read before unlinking, while the parent still counts: a uniform scale of 3 under a parent
    // scaled by 2 gives columns of length 6, and 6 becomes the root's own scale.
    const Mat4& matrix = object.matrix();
    const Pose pose{object.position(),
                    object.rotation(),
                    {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])}};
    unlink(object);
    sceneRoots_.push_back(&object);
    object.setLocalPose(pose);
    object.rest = pose;
}

void ObjectTree::keep(Object& object) {
    if (!owned_.contains(&object)) return;
    makeRoot(object);
    // makeRoot may have put the object among the scene's roots, where destroyScene would reach it.
    // Keeping an object twice only moves it to the end.
    unlink(object);
    keptRoots_.push_back(&object);
}

// Leaves the object in no list, so the caller must then put it in one or free it.
void ObjectTree::unlink(Object& object) {
    if (object.parent_ != nullptr) std::erase(object.parent_->children_, &object);
    std::erase(sceneRoots_, &object);
    std::erase(keptRoots_, &object);
    object.parent_ = nullptr;
    forgetIndexes();
}

std::vector<Object*> ObjectTree::roots() const {
    std::vector<Object*> all = sceneRoots_;
    all.insert(all.end(), keptRoots_.begin(), keptRoots_.end());
    return all;
}

Object* ObjectTree::firstActive(std::string_view name) {
    if (byName_.empty()) {
        for (Object* object : inOrder()) byName_[object->name()].push_back(object);
    }
    const auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    // Activity is tested at the call, not indexed, so switching an object on or off leaves the
    // index valid.
    const auto active = std::ranges::find_if(named->second, &Object::isActive);
    return active == named->second.end() ? nullptr : *active;
}

const std::vector<Object*>& ObjectTree::inOrder() {
    if (inOrder_.empty()) {
        for (Object* root : roots()) appendDepthFirst(*root, inOrder_);
    }
    return inOrder_;
}

void ObjectTree::forgetIndexes() {
    inOrder_.clear();
    // Clearing even an empty hash table costs its buckets, and a scene that is being built comes here often.
    if (!byName_.empty()) byName_.clear();
    // A Snapshot shares ownership of its list, so one that is being walked keeps it.
    byType_.clear();
}

}  // namespace pelvaro
