#include "bake/text/languages.h"

#include "bake/text/arabic.h"

namespace bake {

std::string Language::asset(std::string_view name) const {
    return "XMLs/pelvaro_" + std::string(code) + "/" + std::string(name) + ".xml";
}

std::string Language::bakeText(std::string_view text) const {
    return code == "ar" ? joinArabic(text) : std::string(text);
}

}  // namespace bake
