/*
 * Checks the translated texts and the names, and puts the texts in the order of their slots.
 * arrangeTexts and arrangeHostTexts differ in the slots they hand to arranged, which matches rows
 * by key and passes each text through fittedText. Faults in one row are reported through that row,
 * and those of a whole table as a runtime_error. checkedNames needs no slots and keeps the order
 * of its table.
 */
#include "bake/interface/texts.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "bake/interface/layout.h"
#include "content/host_texts.h"

namespace bake {
namespace {

// Not empty, which the game would take for a text that is missing.
constexpr std::string_view kUnusedText = "-";

constexpr std::size_t kFewestNames = 200;
constexpr std::size_t kLongestName = 8;

std::string fittedText(const Row& row, const TextSlot& slot, const Language& language) {
    // Converted before it is measured, so that the checks see the text as it will be written.
    std::string text = language.bakeText(row.at(1));
    const std::size_t lines = wrappedLines(text, slot.room.width, language);
    if (lines > slot.room.lines) {
        row.fail(row.at(0) + " takes " + std::to_string(lines) + " lines, and has room for " +
                 std::to_string(slot.room.lines));
    }
    // A second width of 0 means that the text is shown in one place only, and is passed over.
    for (const std::size_t width : {slot.room.width, slot.alsoWrappedAt}) {
        if (width > 0 && leavesMarkAlone(text, width, language))
            row.fail(row.at(0) + " leaves a mark alone on a line, at " + std::to_string(width) + " a line");
    }
    return text;
}

// Compares ranges instead of calling std::isalpha, whose answer depends on the locale. The bytes
// of an accented letter in UTF-8 fall outside both ranges.
bool isPlainLetter(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
}

std::vector<std::string> arranged(const std::vector<Row>& rows, const std::vector<TextSlot>& slots,
                                  const Language& language) {
    std::vector<std::string> texts(slots.size());
    for (const Row& row : rows) {
        const auto slot = std::ranges::find(slots, row.at(0), &TextSlot::key);
        if (slot == slots.end()) row.fail("unknown text " + row.at(0));
        std::string& text = texts[static_cast<std::size_t>(slot - slots.begin())];
        // An empty string marks a slot not yet filled. A row whose text comes out empty is
        // therefore reported as missing at the end.
        if (!text.empty()) row.fail(row.at(0) + " is given twice");
        text = fittedText(row, *slot, language);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Must come before the test for missing texts, or a slot without a key would fail it.
        if (slots[i].key.empty()) texts[i] = kUnusedText;
        if (texts[i].empty()) throw std::runtime_error(std::string(slots[i].key) + " is missing");
    }
    return texts;
}

}  // namespace

std::vector<std::string> arrangeTexts(const std::vector<Row>& rows, const Language& language) {
    return arranged(rows, textSlots(language), language);
}

std::vector<std::string> arrangeHostTexts(const std::vector<Row>& rows, const Language& language) {
    std::vector<std::string> texts = arranged(rows, hostTextSlots(language), language);
    const std::string& greeting = texts.at(static_cast<std::size_t>(pelvaro::HostText::Greeting));
    // Both none and two are refused: the greeting takes exactly one name.
    if (std::ranges::count(greeting, pelvaro::kNamePlace) != 1)
        throw std::runtime_error("greeting must have one " + std::string(1, pelvaro::kNamePlace) +
                                 " for the name");
    return texts;
}

std::vector<std::string> checkedNames(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) {
        const std::string& name = row.at(0);
        if (!std::ranges::all_of(name, isPlainLetter)) row.fail(name + " is not in plain Latin letters");
        // Only plain letters are left by now, one byte each, so size() counts letters: eight pass
        // and nine fail.
        if (name.size() > kLongestName) row.fail(name + " is too long");
        // Capitals count, so two names that differ only in case are both kept.
        if (std::ranges::find(names, name) != names.end()) row.fail(name + " is given twice");
        names.push_back(name);
    }
    if (names.size() < kFewestNames) {
        throw std::runtime_error("there are fewer than " + std::to_string(kFewestNames) + " names");
    }
    return names;
}

}  // namespace bake
