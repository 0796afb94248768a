#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/object.h"

namespace pelvaro {

// The components of one type as they were when it was taken: objects may be made while it is walked.
template <class T>
class Snapshot {
public:
    explicit Snapshot(std::shared_ptr<const std::vector<T*>> items) : items_(std::move(items)) {}

    auto begin() const { return items_->begin(); }
    auto end() const { return items_->end(); }

private:
    std::shared_ptr<const std::vector<T*>> items_;
};

// Owns the objects, and keeps the indexes that spare a frame from walking them all. Its order is depth
// first: the scene's roots as the scene lists them, then those that are kept across scenes.
class ObjectTree {
public:
    ObjectTree() = default;
    ~ObjectTree();
    ObjectTree(const ObjectTree&) = delete;
    ObjectTree& operator=(const ObjectTree&) = delete;

    Object& create(World& world, std::string name, Object* parent);
    void destroy(Object& object);
    void destroyScene();
    void makeRoot(Object& object);
    void keep(Object& object);

    std::vector<Object*> roots() const;
    Object* firstActive(std::string_view name);

    template <class T>
    Snapshot<T> all() {
        std::shared_ptr<const void>& cached = byType_[typeid(T)];
        if (!cached) {
            auto items = std::make_shared<std::vector<T*>>();
            for (const Object* object : inOrder()) {
                for (const auto& component : object->components()) {
                    if (auto* item = dynamic_cast<T*>(component.get())) items->push_back(item);
                }
            }
            cached = std::move(items);
        }
        return Snapshot<T>(std::static_pointer_cast<const std::vector<T*>>(cached));
    }

    // To be called when a name, a parent or a list of components has changed.
    void forgetIndexes();

private:
    const std::vector<Object*>& inOrder();
    void unlink(Object& object);

    std::unordered_map<const Object*, std::unique_ptr<Object>> owned_;
    std::vector<Object*> sceneRoots_;
    std::vector<Object*> keptRoots_;

    std::vector<Object*> inOrder_;
    std::unordered_map<std::string_view, std::vector<Object*>> byName_;
    std::map<std::type_index, std::shared_ptr<const void>> byType_;
};

}  // namespace pelvaro
