/*
 * Names a language's text assets and puts its texts in the form the game draws: right-to-left text
 * is joined, Polish gets its one-letter words bound, other text passes unchanged.
 */
#include "bake/text/languages.h"

#include "bake/text/arabic.h"
#include "bake/text/wrap.h"
#include "content/language.h"
#include "content/xml_resource.h"

namespace bake {

std::string Language::asset(std::string_view name) const {
    return pelvaro::languageResource(gameCode(), name) + ".xml";
}

std::string Language::typeset(std::string_view text) const {
    return code == "po" ? withOneLetterWordsBound(text) : std::string(text);
}

std::string Language::bakeText(std::string_view text) const {
    return inTheGame(*this).isRightToLeft() ? joinArabic(text) : typeset(text);
}

}  // namespace bake
