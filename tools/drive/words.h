#pragma once

#include <string>
#include <vector>

#include "platform/base/maths.h"

namespace pelvaro {

// A command and its arguments, split as a shell splits them. Whatever is malformed throws.
class Words {
public:
    explicit Words(const std::string& line);

    const std::string& command() const { return words_.front(); }
    // Arguments are counted without the command.
    std::size_t count() const { return words_.size() - 1; }
    const std::string& text(std::size_t index) const { return words_.at(index + 1); }
    int integer(std::size_t index) const;
    float number(std::size_t index) const;
    Vec2 point() const { return {number(0), number(1)}; }
    // Whether the argument is the first of the two words that it may be.
    bool choice(std::size_t index, const std::string& first, const std::string& second) const;

private:
    std::vector<std::string> words_;
};

}  // namespace pelvaro
