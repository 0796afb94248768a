/*
 * Takes the name=value words of a line apart and hands each value out once: asking for a setting
 * removes it, so what is left at the end was never asked for. Ask for every known setting first,
 * then call expectAllRead.
 */
#include "bake/sound/settings.h"

#include <stdexcept>

#include "bake/text/table.h"

namespace bake {

Settings::Settings(std::span<const std::string> words) {
    for (const std::string& word : words) {
        const std::vector<std::string> sides = split(word, '=');
        if (sides.size() != 2 || sides[1].empty())
            throw std::runtime_error("'" + word + "' is not name=value");
        // A name given twice keeps its last value.
        unread_[sides[0]] = sides[1];
    }
}

std::string Settings::text(const std::string& name, const std::string& fallback) {
    const auto setting = unread_.extract(name);
    return setting ? setting.mapped() : fallback;
}

double Settings::number(const std::string& name, double fallback) {
    return has(name) ? numberIn(text(name, "")) : fallback;
}

Curve Settings::curve(const std::string& name, const Curve& fallback) {
    Curve values;
    // A missing setting gives no pieces, hence the fallback below.
    for (const std::string& value : split(text(name, ""), ',')) values.push_back(numberIn(value));
    return values.empty() ? fallback : values;
}

void Settings::expectAllRead() const {
    if (!unread_.empty()) throw std::runtime_error("unknown setting " + unread_.begin()->first);
}

}  // namespace bake
