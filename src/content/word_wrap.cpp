#include "content/word_wrap.h"

#include <algorithm>
#include <vector>

#include "content/language.h"
#include "platform/base/strings.h"

namespace pelvaro {
namespace {

int utf16Length(std::string_view text) {
    int length = 0;
    for (const char32_t character : decodeUtf8(text)) length += character > 0xFFFF ? 2 : 1;
    return length;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> pieces;
    for (const char32_t character : decodeUtf8(text)) pieces.push_back(encodeUtf8({&character, 1}));
    return pieces;
}

}  // namespace

std::string NapraviTekstPitanja(std::string_view originalniTekst, int granica, const Language& language) {
    if (utf16Length(originalniTekst) < granica) return std::string(originalniTekst);

    const bool anywhere = language.breaksAnywhere();
    const std::string separator = anywhere ? "" : " ";
    std::string wrapped;
    int lineLength = 0;
    for (const std::string& word : anywhere ? characters(originalniTekst) : split(originalniTekst, " ")) {
        const int length = utf16Length(word);
        if (lineLength > 0 && lineLength + length >= granica) {
            wrapped += '\n';
            lineLength = 0;
        }
        wrapped += word + separator;
        lineLength += length + static_cast<int>(separator.size());
    }
    return wrapped;
}

std::string rewrap(std::string_view text, int width, const Language& language) {
    std::string joined;
    for (const char character : text) {
        // The wrap's own breaks follow the blank that it keeps at the end of a line: a second blank there
        // would show as a gap when the text is wrapped again, as an achievement's tooltip is.
        if (character != '\n') {
            joined += character;
        } else if (!joined.ends_with(' ')) {
            joined += ' ';
        }
    }
    // As is the one after its last word, which the wrap puts back.
    while (joined.ends_with(' ')) joined.pop_back();
    return NapraviTekstPitanja(joined, width, language);
}

}  // namespace pelvaro
