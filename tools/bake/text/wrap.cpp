#include "bake/text/wrap.h"

#include <algorithm>
#include <string>

#include "content/language.h"
#include "content/word_wrap.h"

namespace bake {

pelvaro::Language inTheGame(const Language& language) {
    pelvaro::Language game;
    game.choose("_" + std::string(language.code));
    return game;
}

std::size_t wrappedLines(std::string_view text, std::size_t width, const Language& language) {
    const std::string wrapped =
        pelvaro::NapraviTekstPitanja(text, static_cast<int>(width), inTheGame(language));
    return 1 + static_cast<std::size_t>(std::ranges::count(wrapped, '\n'));
}

}  // namespace bake
