#include "match/labels.h"

#include "content/text_widths.h"
#include "content/word_wrap.h"
#include "match/game_texts.h"
#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

constexpr int kUnwrapped = 0;

struct Label {
    const char* object;
    GameText text;
    int width;
    bool narrowInKorean = true;  // it always is in Japanese and Chinese
};
constexpr std::array<Label, 10> kLabels{{
    {"removeText", kEnergyOfferText, kShortWidth, false},
    {"raceTekst", kRaceText, kUnwrapped},
    {"pickReward", kPickRewardText, kPromptWidth},
    {"shareFace", kShareScoreText, kPromptWidth},
    {"New Text33", kShareQuestionText, kPromptWidth},
    {"ZetonTeks2", kTokenText, kHintWidth},
    {"KRAJ kartica/winnertext", kWinnerText, kUnwrapped},
    {"rateappText", kRateText, kShortWidth},
    {"mainText", kMainMenuText, kUnwrapped},
    {"levelWord", kLevelText, kUnwrapped},
}};

// In the order of Hint.
constexpr std::array kHintTexts{kContinueHintText, kHelpsHintText, kTrapsHintText, kCrossroadsHintText,
                                kAttackedHintText};

std::string wrapped(const Match& match, GameText text, int width, bool narrowInKorean = true) {
    const Language& language = match.progress.language;
    if (width == kUnwrapped) return match.tekstovi.at(text);
    const bool narrow = narrowInKorean ? language.hasWideGlyphs() : language.breaksAnywhere();
    return NapraviTekstPitanja(match.tekstovi.at(text), narrow ? kNarrowWidth : width, language);
}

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
    for (std::size_t hint = 0; hint < kHintTexts.size(); ++hint) {
        match.tutorial.tutorijali.at(hint) = wrapped(match, kHintTexts.at(hint), kHintWidth);
    }
    if (match.progress.language.usesOtherFont()) useOtherFonts(match, fonts);
}

}  // namespace pelvaro
