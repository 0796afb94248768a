/*
 * Turns a clip and its progress into a place on the main route, by way of the shortcut table.
 */
#include "turns/route.h"

namespace pelvaro {

const Shortcut* findShortcut(std::string_view clip) {
    for (const Shortcut& shortcut : kShortcuts) {
        if (shortcut.clip == clip) return &shortcut;
    }
    return nullptr;
}

float routePosition(std::string_view clip, float normalizedTime) {
    const Shortcut* shortcut = findShortcut(clip);
    if (shortcut == nullptr) return normalizedTime * kMainRouteFrames;
    // Halfway through Precica1 this gives 0.5 * 216 + 550 = 658. Its end counts as 766, although
    // the player rejoins at 1008.
    return normalizedTime * shortcut->frames + static_cast<float>(shortcut->entry);
}

int reentryFrame(std::string_view clip, int player) {
    const Shortcut* shortcut = findShortcut(clip);
    if (shortcut == nullptr) return 0;
    return player == kHuman ? shortcut->humanReentry : shortcut->opponentReentry;
}

}  // namespace pelvaro
