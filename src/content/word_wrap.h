#pragma once

#include <string>
#include <string_view>

namespace pelvaro {

class Language;

// Wraps a text into lines shorter than `granica` (the limit), counted in UTF-16 units. A word that is too
// long stands alone. A text that is wrapped keeps the blank after the last word of each line; a shorter one
// comes back as it is.
std::string NapraviTekstPitanja(std::string_view originalniTekst, int granica, const Language& language);

// The menu's wrap: the same, once the text's own line breaks have become blanks. A break that follows a blank
// only goes, so that a text that was wrapped before can be wrapped again at another width.
std::string rewrap(std::string_view text, int width, const Language& language);

}  // namespace pelvaro
