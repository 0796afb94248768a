#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/components/look.h"
#include "platform/scene/script.h"

namespace pelvaro {

class Node;

// The values that a scene gives a script: the attributes of its <script> element. An object, material, mesh
// or font that is asked for and missing is a fault, and so is a value that is never asked for.
class ScriptSettings {
public:
    ScriptSettings(Object& owner, const Node& node) : owner_(owner), node_(node) {}

    std::string text(std::string_view key, std::string_view otherwise = {}) const;
    float number(std::string_view key, float otherwise) const;
    // By its path below the script's own object, or else by its name in the scene.
    ObjectRef object(std::string_view key) const;
    Material material(std::string_view key) const;
    MeshPtr mesh(std::string_view key) const;
    FontPtr font(std::string_view key) const;

private:
    Object& owner_;
    const Node& node_;
};

// The scripts that a scene may name.
class ScriptRegistry {
public:
    using Factory = std::function<std::unique_ptr<Script>(Object&, const ScriptSettings&)>;

    // For a script constructed as T(object, settings, context...) or T(object, context...). The context is
    // the run-wide state that it works on, and must outlive the World.
    template <class T, class... Context>
    void add(std::string type, Context&... context) {
        factories_[std::move(type)] = [&context...](Object& object,
                                                    [[maybe_unused]] const ScriptSettings& settings) {
            if constexpr (std::is_constructible_v<T, Object&, const ScriptSettings&, Context&...>) {
                return std::unique_ptr<Script>(new T(object, settings, context...));
            } else {
                return std::unique_ptr<Script>(new T(object, context...));
            }
        };
    }

    const Factory* find(std::string_view type) const {
        const auto found = factories_.find(type);
        return found == factories_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace pelvaro
