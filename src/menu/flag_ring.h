#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/language.h"
#include "platform/scene/script.h"

namespace pelvaro {

// The flags round the ring, each of them one back from the flag before it.
inline constexpr std::array<std::string_view, kLanguageCodes.size()> kRingOrder{
    "_po",  "_ar", "_zh", "_ko", "_it",  "_pt", "_es",  "_en",
    "_en2", "_de", "_fr", "_ru", "_swe", "_jp", "_srb", "_tur"};

// Where a flag stands in that order, or the order's size for a code that has none.
inline std::size_t ringPlace(std::string_view code) {
    return static_cast<std::size_t>(std::ranges::find(kRingOrder, code) - kRingOrder.begin());
}

// The ring of flags: the children of the script's object, each named by a language code. A flag's place on
// the ring is the time of its clip, and half-way through is in front.
class FlagRing {
public:
    static constexpr float kFramesPerTurn = 260;
    static constexpr float kFramesPerFlag = kFramesPerTurn / static_cast<float>(kLanguageCodes.size());

    explicit FlagRing(Script& script) : script_(script) {}

    // With this language in front, or English if it is none.
    void arrange(std::string_view code) const;
    // Several turns may run at once, and add up.
    void turn(float frames) const;
    bool isTurning() const;
    // Brings the nearest flag to the front, and returns its code.
    std::string snap() const;
    // The code of the flag that stands in front, or the empty text between two.
    std::string front() const;

private:
    Script& script_;
};

}  // namespace pelvaro
