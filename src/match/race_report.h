#pragma once

#include <array>
#include <optional>
#include <string>

#include "turns/route.h"

namespace pelvaro {

class World;

// How the match stands, for tools and tests that play it.
struct RaceReport {
    std::array<float, kPlayers> positions{};   // in main-route frames
    std::array<int, kPlayers> order{};         // the leader first
    std::array<std::string, kPlayers> routes;  // the clip that each is on: the main route or a shortcut
    std::optional<std::array<std::string, 7>> question;
    int correct = 0;    // the slot of the right answer
    bool open = false;  // the answers have the input
    int seconds = 0;
    int move = 0;          // the human's last, in frames
    bool waiting = false;  // for Continue
    bool over = false;
};

// Nothing in a scene without a match.
std::optional<RaceReport> reportRace(World& world);

}  // namespace pelvaro
