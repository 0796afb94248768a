/*
 * Finds a host text by its index in a language's list, puts a name into it, wraps it to the
 * toast's width and, for a language written from right to left, reverses its lines. The lists are
 * read through the library on first use and then kept.
 */
#include "desktop/services/host_phrases.h"

#include "content/arabian_script.h"
#include "content/joined_arabic.h"
#include "content/language.h"
#include "content/word_wrap.h"
#include "content/xml_resource.h"
#include "platform/base/strings.h"
#include "platform/data/library.h"

namespace pelvaro {

std::string HostPhrases::say(HostText what, const Language& language, const Library& library,
                             const std::string& name) {
    const auto index = static_cast<std::size_t>(what);
    const std::vector<std::string>* texts = &textsOf(language.folderCode(), library);
    // A list that is empty or too short falls back to English; if that lacks the text too, the
    // result is an empty string.
    if (index >= texts->size()) texts = &textsOf(kEnglish, library);
    std::string text = index < texts->size() ? (*texts)[index] : "";
    // Text meshes draw from left to right, so an Arabic text is turned around once it is wrapped: the name
    // goes in turned already, as the baker turns the Latin words of a text.
    const bool rightToLeft = language.isRightToLeft();
    const std::string drawnName = inDrawingOrder(name);
    // Only the first place is filled, and exactly one char is taken out, so kNamePlace must be one
    // byte long. The reversal here is undone by the one at the end.
    if (const std::size_t place = text.find(kNamePlace); place != std::string::npos)
        text.replace(place, 1, rightToLeft ? reverseLines(drawnName) : drawnName);
    text = NapraviTekstPitanja(text, toastWidth(language), language);
    return rightToLeft ? reverseLines(text) : text;
}

const std::vector<std::string>& HostPhrases::textsOf(std::string_view folderCode, const Library& library) {
    if (const auto known = texts_.find(folderCode); known != texts_.end()) return known->second;
    std::vector<std::string> texts;
    for (XmlElement& element : readXmlList(library, languageResource(folderCode, kHostTexts)))
        texts.push_back(std::move(element.text));
    // An empty list is no fault, since English steps in. A list of the wrong length is logged but
    // still used.
    if (!texts.empty() && texts.size() != kHostTextKeys.size()) {
        library.log().fault("The resource " + inQuotes(languageResource(folderCode, kHostTexts)) + " has " +
                            std::to_string(texts.size()) + " texts instead of " +
                            std::to_string(kHostTextKeys.size()));
    }
    // Empty lists are kept too, so they are not read again. Entries of a std::map stay where they
    // are, so references returned earlier remain valid.
    return texts_.emplace(std::string(folderCode), std::move(texts)).first->second;
}

}  // namespace pelvaro
