#include "bake/text/wrap.h"

#include "bake/text/table.h"
#include "bake/text/utf8.h"

namespace bake {

bool breaksAnywhere(const Language& language) { return language.code == "jp" || language.code == "zh"; }

std::size_t wrappedLines(std::string_view text, std::size_t width, const Language& language) {
    if (breaksAnywhere(language)) return (decodeUtf8(text).size() + width - 2) / (width - 1);

    std::size_t lines = 0;
    std::size_t used = width;
    for (const std::string& word : split(text, ' ')) {
        const std::size_t length = decodeUtf8(word).size();
        if (used + length >= width) {
            ++lines;
            used = 0;
        }
        used += length + 1;
    }
    return lines;
}

}  // namespace bake
