#pragma once

#include <initializer_list>
#include <string>

// Pieces of scene files and resources, for tests whose scripts need many named objects and no looks.
namespace pelvaro::bare {

using Names = std::initializer_list<std::string>;

inline const std::string kSprite = "<sprite size='1 1'/>";
inline const std::string kButton = kSprite + "<collider size='0.5 0.5'/>";
inline const std::string kText = "<text/>";
inline const std::string kTranslatedText = kText + "<script type='ArabianScript'/>";
inline const std::string kParticles = "<particles limit='1000'/>";

inline std::string object(const std::string& name, const std::string& inside = "") {
    return "<object name='" + name + "'>" + inside + "</object>";
}

inline std::string objects(Names names, const std::string& inside) {
    std::string all;
    for (const std::string& name : names) all += object(name, inside);
    return all;
}

// An animation whose clips last half a second and move nothing.
inline std::string clips(Names names) {
    std::string all;
    for (const std::string& name : names) all += "<clip name='" + name + "' length='0.5'/>";
    return "<animation>" + all + "</animation>";
}

// An interface text file whose text number n is the prefix and n.
inline std::string numberedTexts(const std::string& prefix, int count = 51) {
    std::string all;
    for (int number = 0; number < count; ++number) all += "<t>" + prefix + std::to_string(number) + "</t>";
    return "<texts>" + all + "</texts>";
}

inline const std::string kNameList = "<l><n>Ana</n><n>Bo</n><n>Cy</n><n>Di</n><n>Ed</n><n>Never</n></l>";

// What the rules that the menu and the match share look for in both.
inline std::string sharedObjects() {
    const std::string count = object("count", kText + clips({"pop"}));
    return objects({"coinsText", "coinsText2", "coinsText3", "coinsText4", "energyText", "EnergyLeftText",
                    "expText", "shortcutNum", "removeNum", "slowNum", "speedNum", "stopNum", "tokenNum",
                    "Lusa", "LusaLevel", "Dufo", "DufoLevel", "Orvin", "OrvinLevel"},
                   kText) +
           objects({"P1", "P2", "P3", "P4", "P5", "P6"}, objects({"Poz", "name", "level"}, kText)) +
           objects(
               {"buy ?", "buy stop", "buy slow", "buy token", "buy turbo", "buy shortcut", "buy energy",
                "buy coins2", "buy coins3", "Inapp paket manji", "Inapp paket manji2", "Inapp paket veci"},
               kButton + count) +
           objects({"coins partikli", "coins partikli ptica"}, kParticles) +
           object("EnergyBar", object("fill", kSprite)) + object("fillEnergyHolder", clips({"fill"})) +
           object("saloni kolica3", clips({"zavesa spusta"})) +
           object("Inapp kolca", clips({"Inapp Dolazi"})) +
           object("Kupljen paket 1", clips({"show"}) + object("taken", object("amount", kText)) +
                                         objects({"Dugme remove", "Dugme speed", "Dugme slow", "Dugme stop",
                                                  "Inapp paket veci kupljen"},
                                                 kSprite));
}

}  // namespace pelvaro::bare
