#pragma once

#include <array>
#include <string_view>

namespace pelvaro {

// Players are numbered from 0: the human, then the three computer opponents.
inline constexpr int kPlayers = 4;
inline constexpr int kHuman = 0;

inline constexpr const char* kMainRoute = "Animacija Putanje";
inline constexpr float kMainRouteFrames = 4080;

// A clip that leaves the main route at a junction, and rejoins it further on. Places are main-route frames.
struct Shortcut {
    std::string_view clip;  // also the name of its junction
    float frames;
    int entry;
    int humanReentry;
    int opponentReentry;
};

inline constexpr std::array<Shortcut, 4> kShortcuts{{
    {"Precica1", 216, 550, 1008, 1008},
    {"Precica2", 315, 1390, 1895, 1895},
    {"Precica3", 528, 1990, 2714, 2714},
    {"Precica4", 110, 3280, 3612, 3610},
}};

// Null for any other clip.
const Shortcut* findShortcut(std::string_view clip);

// Progress in main-route frames. A shortcut counts as if it ran along the main route from its junction.
float routePosition(std::string_view clip, float normalizedTime);

// Where a player that leaves this clip goes on; 0 if it is no shortcut.
int reentryFrame(std::string_view clip, int player);

}  // namespace pelvaro
