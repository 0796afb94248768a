/*
 * Asks the game's own word wrap how a text will break, and binds words with no-break spaces where
 * a break would be unwelcome. The questions about lines all go through wrapped, which sets up the
 * game's language for each call, so their answers agree for the same width.
 */
#include "bake/text/wrap.h"

#include <glib.h>
#include <algorithm>
#include <string>

#include "content/language.h"
#include "content/word_wrap.h"
#include "platform/base/strings.h"

namespace bake {

pelvaro::Language inTheGame(const Language& language) {
    pelvaro::Language game;
    game.choose(language.gameCode());
    return game;
}

std::string wrapped(std::string_view text, std::size_t width, const Language& language) {
    return pelvaro::NapraviTekstPitanja(text, static_cast<int>(width), inTheGame(language));
}

std::size_t wrappedLines(std::string_view text, std::size_t width, const Language& language) {
    // Two breaks make three lines.
    return 1 + static_cast<std::size_t>(std::ranges::count(wrapped(text, width, language), '\n'));
}

bool leavesMarkAlone(std::string_view text, std::size_t width, const Language& language) {
    const std::vector<std::string> lines = pelvaro::split(wrapped(text, width, language), "\n");
    if (lines.size() < 2) return false;  // a text of marks alone, such as the name's place, stands so
    for (const std::string& line : lines) {
        // GLib's tests take whole code points, and a mark such as "！" has several bytes.
        std::u32string letters = pelvaro::decodeUtf8(line);
        std::erase_if(letters, g_unichar_isspace);
        // all_of is true for an empty line, which has no mark to leave alone.
        if (!letters.empty() && std::ranges::all_of(letters, g_unichar_ispunct)) return true;
    }
    return false;
}

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

std::string keptOnOneLine(std::string_view text, std::size_t width, const Language& language) {
    if (wrappedLines(text, width, language) > 1) return std::string(text);
    std::string bound;
    for (const std::string& word : pelvaro::split(text, " ")) {
        if (!bound.empty()) bound += kNoBreakSpace;
        bound += word;
    }
    return bound;
}

std::string withOneLetterWordsBound(std::string_view text) {
    std::string bound;
    bool atWordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs a space and more text after the letter, so "a " at the very end stays as it is.
        const bool oneLetter =
            atWordStart && i + 2 < text.size() && g_ascii_isalpha(text[i]) && text[i + 1] == ' ';
        atWordStart = text[i] == ' ' || text[i] == '\n';
        bound += text[i];
        if (oneLetter) {
            bound += kNoBreakSpace;
            // The space is used up here, so the next letter starts a word: "i w domu" gets both
            // its spaces bound.
            atWordStart = true;
            ++i;
        }
    }
    return bound;
}

}  // namespace bake
