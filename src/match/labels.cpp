/*
 * Fills the match with the texts of the player's language. setLabels loads the table first,
 * because the wrapping that follows reads its texts from there by index. It then writes the fixed
 * labels, stores the tutorial hints, and changes fonts last where the language needs that.
 */
#include "match/labels.h"

#include "content/text_tables.h"
#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

using Text = InterfaceText;

// A width of 0 passes the text on as the table has it.
constexpr int kUnwrapped = 0;

// Pairs an object of the scene with its text and the width to wrap at.
struct Label {
    const char* object;
    std::size_t text;  // in the match's table
    int width;
    bool narrowInKorean = true;  // it always is in Japanese and Chinese
};
constexpr std::array<Label, 10> kLabels{{
    {"removeText", inGameTable(Text::EnergyPack), kShortWidth, false},
    {"raceTekst", inGameTable(Text::RaceTitle), kUnwrapped},
    {"pickReward", inGameTable(Text::PickGift), kPromptWidth},
    {"shareFace", inGameTable(Text::ShareResult), kPromptWidth},
    {"New Text33", inGameTable(Text::ShareQuestion), kPromptWidth},
    {"ZetonTeks2", inGameTable(Text::SpinPrice), kHintWidth},
    {"KRAJ kartica/winnertext", inGameTable(Text::Winner), kUnwrapped},
    {"rateappText", inGameTable(Text::Rate), kShortWidth},
    {"mainText", inGameTable(Text::MainMenu), kUnwrapped},
    {"levelWord", inGameTable(Text::Level), kUnwrapped},
}};

// In the order of Hint.
constexpr std::array kHintTexts{inGameTable(Text::ContinueHint), inGameTable(Text::HelpsHint),
                                inGameTable(Text::TrapsHint), inGameTable(Text::CrossroadsHint),
                                inGameTable(Text::AttackedHint)};

// The width is narrowed for the language before the lines are broken; an unwrapped text skips both
// steps.
std::string wrapped(const Match& match, std::size_t text, int width, bool narrowInKorean = true) {
    const Language& language = match.progress.language;
    if (width == kUnwrapped) return match.tekstovi.at(text);
    return NapraviTekstPitanja(match.tekstovi.at(text), narrowed(language, width, narrowInKorean), language);
}

// The shift is relative to where the label stands. A label at y = 2 lowered by 0.68 goes to 1.32,
// and a second call would take it on to 0.64, so setLabels must run once for each loaded scene.
void lowerAndBlacken(Object& label, float distance) {
    label.setLocalPosition(label.localPosition() - Vec3(0, distance, 0));
    label.text().color = kBlack;
}

void useOtherFonts(const Match& match, const OtherFonts& fonts) {
    lowerAndBlacken(*match.find("mainText"), 0.68F);
    lowerAndBlacken(*match.find("PlayerName"), 0.35F);
    for (const char* label : {"mainText", "raceTekst"}) match.find(label)->text().font = fonts.otherFont;
    for (const char* label : {"PlayerName", "InvertoryText", "ZetonTeks2"}) {
        match.find(label)->text().font = fonts.PitanjaFont;
    }
}

}  // namespace

void setLabels(Match& match, const OtherFonts& fonts) {
    match.tekstovi = retunrGameTexts(match.world, match.progress.language);
    for (const Label& label : kLabels) {
        match.showText(label.object, wrapped(match, label.text, label.width, label.narrowInKorean));
    }
    // The position in kHintTexts is also the position in tutorijali, so the continue hint lands at
    // 0. A new hint needs a place in both.
    for (std::size_t hint = 0; hint < kHintTexts.size(); ++hint) {
        match.tutorial.tutorijali.at(hint) = wrapped(match, kHintTexts.at(hint), kHintWidth);
    }
    if (match.progress.language.usesOtherFont()) useOtherFonts(match, fonts);
}

}  // namespace pelvaro
