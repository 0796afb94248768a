#pragma once

#include <map>
#include <span>
#include <string>

#include "bake/sound/score.h"

namespace bake {

// The words of the form name=value on one line of a score.
class Settings {
public:
    explicit Settings(std::span<const std::string> words);

    bool has(const std::string& name) const { return unread_.contains(name); }
    std::string text(const std::string& name, const std::string& fallback);
    double number(const std::string& name, double fallback);
    int whole(const std::string& name, int fallback) { return static_cast<int>(number(name, fallback)); }
    Curve curve(const std::string& name, const Curve& fallback);

    // Throws if a setting was never asked for, so that a misspelt one does not go unnoticed.
    void expectAllRead() const;

private:
    std::map<std::string, std::string> unread_;
};

}  // namespace bake
