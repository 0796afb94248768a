// What the content-management plugin sends back: one of its replies, chosen by the first byte, with the rest
// of the input as its text.

#include <array>

#include "fuzz_game.h"

using namespace pelvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static constexpr std::array kReplies{"onCMSReady",           "BannerAlert",
                                         "RewardFinished",       "isActionLoadedResult",
                                         "VideoADAlert",         "InterstitialStatus",
                                         "ValueFromServer",      "ReturnedValueFromServer",
                                         "CurrentTime",          "TurnOffUserInteraction",
                                         "TurnOnUserInteraction"};
    if (size == 0) return 0;
    // In the menu, where the shop's reward button is found.
    sendAndWatch("Menu", "KorvasinCMS", kReplies.at(data[0] % kReplies.size()), textOf(data + 1, size - 1),
                 1);
    return 0;
}
