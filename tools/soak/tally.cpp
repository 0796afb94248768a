/*
 * Sums the outcomes of soaked games per skill and level and writes them out as text.
 */
#include "soak/tally.h"

namespace pelvaro {

void Tally::add(const SoakOutcome& game) {
    // The first game of a pair creates its count with zeros.
    Count& count = bySkillAndLevel_[{static_cast<int>(game.setting.habits.skill), game.setting.level}];
    ++count.games;
    count.matches += game.matches;
    count.wins += game.wins;
    ++games_;
    failures_ += game.failure ? 1 : 0;
    frames_ += game.frames;
}

std::string Tally::summary() const {
    std::string text;
    int matches = 0;
    // The map's order sorts the lines by skill value, then by level.
    for (const auto& [kind, count] : bySkillAndLevel_) {
        text += nameOf(static_cast<Skill>(kind.first)) + " player at level " + std::to_string(kind.second) +
                ": " + std::to_string(count.wins) + " wins in " + std::to_string(count.matches) +
                " matches of " + std::to_string(count.games) + " games\n";
        matches += count.matches;
    }
    // Ends in a comma and a space, so more text can follow on the same line.
    return text + std::to_string(games_) + " games, " + std::to_string(matches) + " matches, " +
           std::to_string(frames_) + " frames, " + std::to_string(failures_) + " failed, ";
}

}  // namespace pelvaro
