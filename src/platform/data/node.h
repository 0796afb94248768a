#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/maths.h"

namespace pelvaro {

// An element of a scene file. A value that cannot be read is reported with its file and line, and reads as
// its default. An empty value counts as absent, so that a template can leave one open.
class Node {
public:
    struct Attribute {
        std::string key;
        std::string value;
        mutable bool read = false;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string content;  // the text of an element without children
    std::shared_ptr<const std::string> file;
    int line = 0;
    Log* log = nullptr;

    bool has(std::string_view key) const { return value(key) != nullptr; }
    std::string text(std::string_view key, std::string_view otherwise = {}) const;
    std::string required(std::string_view key) const;
    float number(std::string_view key, float otherwise) const;
    int integer(std::string_view key, int otherwise) const;
    bool flag(std::string_view key, bool otherwise) const;
    // One number stands for all; a Vec3 given two keeps the default's z.
    Vec2 vec2(std::string_view key, Vec2 otherwise) const;
    Vec3 vec3(std::string_view key, Vec3 otherwise) const;
    Color color(std::string_view key, Color otherwise) const;
    std::vector<float> numbers(std::string_view key) const { return numbersIn(text(key)); }
    std::vector<float> numbersIn(std::string_view list) const;
    Color colorIn(std::string_view word, Color otherwise = Color(1)) const;

    template <class Value>
    using Choices = std::initializer_list<std::pair<std::string_view, Value>>;

    template <class Value>
    Value choiceIn(std::string_view word, Choices<Value> choices, Value otherwise) const {
        for (const auto& [name, choice] : choices) {
            if (name == word) return choice;
        }
        if (!word.empty()) complain("does not know the word \"" + std::string(word) + '"');
        return otherwise;
    }

    template <class Value>
    Value choice(std::string_view key, Choices<Value> choices, Value otherwise) const {
        return choiceIn(text(key), choices, otherwise);
    }

    void complain(const std::string& mistake) const;
    // For an element that has no business where it stands.
    void reject() const;
    // Reports the attributes, here and below, that no reader has asked for: they are misspelt or misplaced.
    void checkAllRead() const;

private:
    const std::string* value(std::string_view key) const;
};

}  // namespace pelvaro
