/*
 * Builds the fixed text tables of the match and the menu, and draws names for computer players.
 * interfaceTexts reads a language's file and makes it long enough to index; gameTexts and
 * menuTexts then pick their entries from it by position. withGapsFilled puts English in the empty
 * entries, from a table built the same way. Names come from a separate resource through drawNames.
 */
#include "content/text_tables.h"

#include <algorithm>

#include "content/language.h"
#include "content/xml_resource.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// The texts that are addressed by their position. The three after them are counted from the end.
constexpr std::size_t kFixedTexts = kInterfaceTexts - 3;

std::vector<std::string> readTexts(World& world, const std::string& resource) {
    std::vector<std::string> texts;
    for (XmlElement& element : readXmlList(world.library(), resource))
        texts.push_back(std::move(element.text));
    return texts;
}

std::vector<std::string> interfaceTexts(World& world, std::string_view folderCode) {
    const std::string resource = languageResource(folderCode, kInterfaceTextsResource);
    std::vector<std::string> texts = readTexts(world, resource);
    if (texts.size() < kFixedTexts) {
        if (!texts.empty()) world.log().fault("The resource " + inQuotes(resource) + " has too few texts");
        // Pads to 51, so that the three counted from the end are empty rather than texts that
        // belong to a position. A file of 20 texts gets 31 empty ones, which English can fill
        // later.
        texts.resize(kFixedTexts + 3);
    }
    return texts;
}

GameTextTable gameTexts(World& world, std::string_view folderCode) {
    const std::vector<std::string> texts = interfaceTexts(world, folderCode);
    GameTextTable table;
    for (std::size_t entry = 0; entry < table.size(); ++entry) {
        // Entry 15 is text 15, but entry 16 is text 36, as 20 are skipped. The last entry, 27,
        // takes text 47, the last one that interfaceTexts makes sure of by position.
        const bool beforeTheSkip = entry < placeOf(InterfaceText::Options);
        table[entry] = texts[beforeTheSkip ? entry : entry + kGameTableSkips];
    }
    return table;
}

MenuTextTable menuTexts(World& world, std::string_view folderCode) {
    const std::vector<std::string> texts = interfaceTexts(world, folderCode);
    MenuTextTable table;
    // Texts 4 to 35 fill entries 0 to 31, which makes 32 in order. The next entry, 32, is the one
    // counted from the end.
    constexpr std::size_t kInOrder = inMenuTable(InterfaceText::Completed) + 1;
    std::copy_n(texts.begin() + placeOf(InterfaceText::Inventory), kInOrder, table.begin());
    table[kInOrder] = texts[texts.size() - 3];
    table[inMenuTable(InterfaceText::Rate)] = texts[placeOf(InterfaceText::Rate)];
    table[inMenuTable(InterfaceText::LogInHint)] = texts[texts.size() - 2];
    table[inMenuTable(InterfaceText::MoreGames)] = texts.back();
    return table;
}

// Both tables must hold the same text at the same entry. An entry that is empty in English too
// stays empty.
template <class Table>
Table withGapsFilled(Table table, const Table& english) {
    for (std::size_t entry = 0; entry < table.size(); ++entry) {
        if (table[entry].empty()) table[entry] = english[entry];
    }
    return table;
}

// The last name of the list is never drawn.
std::vector<std::string> drawNames(World& world, int count) {
    std::vector<std::string> list = readTexts(world, std::string(kNameListResource));
    if (list.empty()) list.emplace_back("Player");
    // At least 1, so that a list with a single name still offers it.
    const int choices = std::max(static_cast<int>(list.size()) - 1, 1);

    std::vector<int> picked;
    std::vector<std::string> names;
    while (std::ssize(names) < count) {
        // Once every choice is used, names may repeat; otherwise the loop would never find a new
        // one. With 3 choices and 5 names, the first three differ and the last two repeat some of
        // them.
        if (std::ssize(picked) == choices) picked.clear();
        const int index = world.random().range(0, choices);
        if (std::ranges::count(picked, index) > 0) continue;
        picked.push_back(index);
        names.push_back(list.at(index));
    }
    return names;
}

}  // namespace

GameTextTable retunrGameTexts(World& world, const Language& language) {
    return withGapsFilled(gameTexts(world, language.folderCode()), gameTexts(world, kEnglish));
}

MenuTextTable retunrMenuTexts(World& world, const Language& language) {
    MenuTextTable english = menuTexts(world, kEnglish);
    // English is put into the language's order before the gaps are filled, or a missing log-in
    // hint would get the text for more games. The result keeps the language's order, so whoever
    // reads the last two entries has to ask swapsLastTwo as well.
    if (swapsLastTwo(language))
        std::swap(english[inMenuTable(InterfaceText::LogInHint)],
                  english[inMenuTable(InterfaceText::MoreGames)]);
    return withGapsFilled(menuTexts(world, language.folderCode()), english);
}

std::vector<std::string> retunr3Names(World& world) { return drawNames(world, 3); }

std::vector<std::string> retunrNamesTexts(World& world) { return drawNames(world, 5); }

}  // namespace pelvaro
