#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/questions/world.h"
#include "bake/text/languages.h"
#include "bake/text/table.h"

namespace bake {

// The frames and names of one language.
struct Phrasebook {
    Language language;
    std::map<std::string, std::string> texts;        // by frame key or English name
    std::map<std::string, std::string> inSentences;  // the names that change inside a question

    // Throws std::runtime_error if there is none.
    const std::string& textOf(const std::string& key) const;
};

// One for each language: CLDR's names, with our own tables laid over them.
std::vector<Phrasebook> readPhrasebooks(const Folders& folders, const World& world);

// Lays the lines of a translation table over a language's texts. A line is a key and cells such as
// "de,swe=Donau"; "*=Volga" serves the languages in Latin script that the line does not name.
void addTranslations(std::map<std::string, std::string>& texts, const std::vector<Row>& rows,
                     const Language& language);

bool usesLatinScript(const Language& language);

Path translationFolder(const Folders& folders);

}  // namespace bake
