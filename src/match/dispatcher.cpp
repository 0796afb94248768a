#include "match/dispatcher.h"

#include <array>

#include "match/sections/sections.h"
#include "match/taps.h"
#include "platform/runtime.h"
#include "turns/match.h"

namespace pelvaro {
namespace {

struct Section {
    bool inCharge;
    void (*handle)(Match&, Taps&);
};

void ignoreInput(Match& /*match*/, Taps& /*taps*/) {}

// The back key sets the first answer's size and style to what they already are. A text mesh lays out again
// only what has changed, so the answer stays as it is.
void refreshAnswerText(const Match& match) {
    TextMesh& text = match.card.answerText(0);
    text.fontSize = 0;
    if (!match.ending.endOnNextClick) text.fontStyle = FontStyle::Normal;
}

}  // namespace

void dispatchInput(Match& match, Taps& taps) {
    const Modes& modes = match.modes;
    if (taps.released()) taps.letGo();
    // The one section that lets the chain go on.
    if (match.advert.playingAdds && match.advert.outAdd) handleHouseAdvert(match, taps);
    if (taps.back() && !modes.buySmall && !modes.stopToPost) refreshAnswerText(match);

    const std::array<Section, 13> chain{{
        {modes.buySmall, handleSmallBuy},
        {modes.stopToPost, ignoreInput},
        {match.ending.endOnNextClick, handleEndTap},
        {modes.disconectBool, handleQuitDialog},
        {modes.stopEverything, handleHelpText},
        {modes.buyEnergy, handleEnergyPopup},
        {modes.InAppOut, handleShop},
        {modes.profilOut, handlePauseMenu},
        {match.ending.kraj && match.ending.kraj2, handleEndCard},
        {match.question.clickAble, handleAnswers},
        {modes.AparatOut, handleSlotMachine},
        {modes.PitanjeZaPrecicu, handleCrossroads},
        {true, handleHud},
    }};
    for (const Section& section : chain) {
        if (section.inCharge) return section.handle(match, taps);
    }
}

}  // namespace pelvaro
