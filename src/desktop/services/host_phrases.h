#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/host_texts.h"

namespace pelvaro {

class Language;
class Library;

// The desktop's own texts in the player's language, read from the baked resource of each language when it is
// first needed. A language without one speaks English.
class HostPhrases {
public:
    // Ready to be set on a text mesh, with `name` in place of kNamePlace.
    std::string say(HostText what, const Language& language, const Library& library,
                    const std::string& name = "");

private:
    const std::vector<std::string>& textsOf(std::string_view folderCode, const Library& library);

    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
};

}  // namespace pelvaro
