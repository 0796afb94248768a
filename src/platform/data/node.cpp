/*
 * Turns the attributes of a scene element into text, numbers, vectors, flags and colours. The
 * readers all come down to `value`, which marks the attribute as read; `checkAllRead` reports
 * those still unmarked, so it must run after the readers. Mistakes go through `complain` to the
 * log and the reading carries on, which needs `file` and `log` to be set.
 */
#include "platform/data/node.h"

#include <algorithm>

#include "platform/base/palette.h"
#include "platform/base/strings.h"

namespace pelvaro {

const std::string* Node::value(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    if (found == attributes.end()) return nullptr;
    // Asking with `has` marks it too, so a reader that only tests for an attribute counts as using
    // it.
    found->read = true;
    return found->value.empty() ? nullptr : &found->value;
}

std::string Node::text(std::string_view key, std::string_view otherwise) const {
    const std::string* found = value(key);
    return found != nullptr ? *found : std::string(otherwise);
}

std::string Node::required(std::string_view key) const {
    // This only reports; the caller goes on with an empty string.
    if (!has(key)) complain("needs " + inQuotes(key));
    return text(key);
}

// A list with a word that is no number is none: half of a position is no better than the default.
std::vector<float> Node::numbersIn(std::string_view list) const {
    // For "1 x 3" the word x is reported and the result is empty, not just the 1 before it.
    std::vector<float> found;
    for (const std::string_view word : words(list)) {
        const std::optional<float> number = parseFloat(word);
        if (!number) {
            complain("has " + inQuotes(word) + " for a number");
            return {};
        }
        found.push_back(*number);
    }
    return found;
}

float Node::number(std::string_view key, float otherwise) const {
    const std::vector<float> found = numbers(key);
    // The first number is used even when there are more: "2 3" is reported and reads as 2.
    if (found.size() > 1) complain("takes one number for " + inQuotes(key));
    return found.empty() ? otherwise : found.front();
}

int Node::integer(std::string_view key, int otherwise) const {
    // The largest float below the int's limit: beyond it the conversion is undefined.
    constexpr float kLargest = 2'147'483'520.0F;
    // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(std::clamp(number(key, static_cast<float>(otherwise)), -kLargest, kLargest));
}

bool Node::flag(std::string_view key, bool otherwise) const {
    // Only these exact words count: "True" or "1" is reported and gives the default.
    return choice<bool>(key, {{"true", true}, {"false", false}}, otherwise);
}

Vec2 Node::vec2(std::string_view key, Vec2 otherwise) const { return vec3(key, Vec3(otherwise, 0)); }

Vec3 Node::vec3(std::string_view key, Vec3 otherwise) const {
    const std::vector<float> found = numbers(key);
    if (found.size() > 3) complain("has too many numbers for " + inQuotes(key));
    // "5" gives (5, 5, 5), and "1 2" with a default z of 7 gives (1, 2, 7). Of four numbers the
    // first three are used, after the report.
    if (found.size() < 2) return found.empty() ? otherwise : Vec3(found[0]);
    return {found[0], found[1], found.size() > 2 ? found[2] : otherwise.z};
}

Color Node::colorIn(std::string_view word, Color otherwise) const {
    const std::optional<Color> parsed = parseColor(word);
    if (!parsed) complain("has " + inQuotes(word) + " for a colour");
    return parsed.value_or(otherwise);
}

Color Node::color(std::string_view key, Color otherwise) const {
    return has(key) ? colorIn(text(key), otherwise) : otherwise;
}

void Node::complain(const std::string& mistake) const {
    // Looking up the name marks it as read.
    const std::string name = has("name") ? ' ' + inQuotes(text("name")) : "";
    log->fault(*file + ':' + std::to_string(line) + ": <" + tag + '>' + name + ' ' + mistake);
}

// A <mistake> element carries its message as its content.
void Node::reject() const { complain(tag == "mistake" ? content : "does not belong here"); }

void Node::checkAllRead() const {
    for (const Attribute& attribute : attributes) {
        if (!attribute.read && !attribute.value.empty())
            complain("has no use for " + inQuotes(attribute.key));
    }
    for (const Node& child : children) child.checkAllRead();
}

}  // namespace pelvaro
