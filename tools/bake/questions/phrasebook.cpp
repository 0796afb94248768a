/*
 * Gathers the words of every language into one book each. A book starts from CLDR's names, or for
 * English from the names themselves, and the translation tables are then laid over it, so their
 * texts win. Names that CLDR lacks are simply left out at first; a gap that no table fills shows
 * only when textOf is asked for the key.
 */
#include "bake/questions/phrasebook.h"

#include <algorithm>
#include <stdexcept>

#include "bake/text/wrap.h"
#include "content/language.h"

namespace bake {
namespace {

using Texts = std::map<std::string, std::string>;

Texts namesFromCldr(const Folders& folders, const World& world, const Language& language) {
    Texts texts;
    if (language.isEnglish()) {
        for (const auto& [name, thing] : world.things) texts[name] = name;
        return texts;
    }
    const Texts cldr = readCldrNames(folders.packages, language.locale);
    for (const auto& [name, thing] : world.things) {
        // CLDR's names of countries are keyed by ISO code, those of other things by their English
        // name.
        const auto text = cldr.find(thing.kind == Kind::Country ? world.countries.at(name).code : name);
        if (text != cldr.end()) texts[name] = text->second;
    }
    return texts;
}

// A cell that names the language wins wherever it stands in the row, while "*" is only kept in
// reserve. With "*=Volga" and "de=Wolga", German gets Wolga and the other Latin-script languages
// get Volga, except English, which "*" never serves.
std::optional<std::string> translationIn(const Row& row, const Language& language) {
    std::optional<std::string> shared;
    for (std::size_t column = 1; column < row.cells.size(); ++column) {
        const std::vector<std::string> cell = split(row.at(column), '=');
        if (cell.size() != 2 || cell[1].empty()) row.fail(row.at(column) + " is not of the form de=Text");
        for (const std::string& code : split(cell[0], ',')) {
            if (code == language.code) return cell[1];
            if (code == "*") {
                if (usesLatinScript(language) && !language.isEnglish()) shared = cell[1];
            } else if (std::ranges::find(kLanguages, code, &Language::code) == kLanguages.end()) {
                row.fail(code + " is not one of our languages");
            }
        }
    }
    return shared;
}

}  // namespace

const std::string& Phrasebook::textOf(const std::string& key) const {
    const auto text = texts.find(key);
    if (text == texts.end())
        throw std::runtime_error(key + " has no translation for " + std::string(language.code));
    return text->second;
}

std::vector<Phrasebook> readPhrasebooks(const Folders& folders, const World& world) {
    std::vector<Phrasebook> books;
    books.reserve(kLanguages.size());
    // The books keep the order of kLanguages, on which the choice of the first book as the English
    // one rests.
    for (const Language& language : kLanguages)
        books.push_back({language, namesFromCldr(folders, world, language)});
    for (const Path& table : filesBelow(translationFolder(folders))) {
        const std::vector<Row> rows = readTable(table);
        for (Phrasebook& book : books) {
            // The table named in_sentences fills a map of its own, so its forms never replace the
            // plain names used for answers.
            addTranslations(table.stem() == "in_sentences" ? book.inSentences : book.texts, rows,
                            book.language);
        }
    }
    return books;
}

void addTranslations(Texts& texts, const std::vector<Row>& rows, const Language& language) {
    for (const Row& row : rows) {
        // A row with nothing for this language leaves the earlier text as it was.
        if (const auto text = translationIn(row, language)) texts[row.at(0)] = *text;
    }
}

// The game gives the languages of other scripts a font of their own.
bool usesLatinScript(const Language& language) { return !inTheGame(language).usesOtherFont(); }

Path translationFolder(const Folders& folders) { return folders.data() / "translations/questions"; }

}  // namespace bake
