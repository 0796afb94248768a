#pragma once

// The sections of the modal chain. Each handles one frame's input while its panel or phase is in charge.
namespace pelvaro {

class Taps;
struct Match;

void handleHouseAdvert(Match& match, Taps& taps);
void handleSmallBuy(Match& match, Taps& taps);
void handleEndTap(Match& match, Taps& taps);
void handleQuitDialog(Match& match, Taps& taps);
void handleHelpText(Match& match, Taps& taps);
void handleEnergyPopup(Match& match, Taps& taps);
void handleShop(Match& match, Taps& taps);
void handlePauseMenu(Match& match, Taps& taps);
void handleEndCard(Match& match, Taps& taps);
void handleAnswers(Match& match, Taps& taps);
void handleSlotMachine(Match& match, Taps& taps);
void handleCrossroads(Match& match, Taps& taps);
void handleHud(Match& match, Taps& taps);

}  // namespace pelvaro
