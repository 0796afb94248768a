#include "soak/move_ledger.h"

namespace pelvaro {
namespace {

// A halted vehicle is reported at the whole frame at which it stands.
constexpr float kSlack = 1.5F;
// No step of a move is so long; rejoining the main route after a shortcut is.
constexpr float kLeap = 100;
// The route steppers ease out, and end about 12.5 frames short of a move: more than twice that is a move cut
// short.
constexpr float kShortfall = 30;

std::string frames(float count) { return std::to_string(static_cast<int>(count)) + " frames"; }

}  // namespace

std::optional<std::string> MoveLedger::follow(const RaceReport& race) {
    const float position = race.positions[kHuman];
    const float step = position - position_.value_or(position);
    position_ = position;
    if (step < -kSlack) return "the human went back " + frames(-step) + " to " + frames(position);
    if (step > 0 && step < kLeap) travelled_ += step;
    if (travelled_ > static_cast<float>(race.move) + kSlack) {
        return "the human travelled " + frames(travelled_) + " on a move of " + frames(race.move);
    }
    if (!race.question || race.question == question_) return std::nullopt;
    std::optional<std::string> fault = question_ ? closeRound(race) : std::nullopt;
    question_ = race.question;
    travelled_ = 0;
    return fault;
}

// Once the next question is drawn, the last move is over.
std::optional<std::string> MoveLedger::closeRound(const RaceReport& race) const {
    if (race.over || race.move < kShortfall) return std::nullopt;
    if (travelled_ >= static_cast<float>(race.move) - kShortfall) return std::nullopt;
    return "the human travelled only " + frames(travelled_) + " on a move of " + frames(race.move);
}

}  // namespace pelvaro
