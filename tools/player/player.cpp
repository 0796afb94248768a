/*
 * Plays the game by choosing one button at a time. The loop in playUntil steps the driver for a
 * few frames, asks choose for a button and taps it once two glances in a row agree. The choice
 * runs from the menus to the match, then to the board and the question, and an empty name at the
 * end of it means to wait. The set of tried buttons, the last position and the thoughts on the
 * current question are kept between glances, so the choosing methods change state and are not mere
 * queries.
 */
#include "player/player.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime.h"
#include "turns/match_state.h"

namespace pelvaro {
namespace {

// In frames: how long the player waits between two looks at the screen.
constexpr int kFramesPerGlance = 12;
// Enough for a match in which every round waits two minutes for its unit of energy: with a slow thrown at
// the leader before each, one such race took 47 rounds.
constexpr int kPatienceMinutes = 180;

constexpr std::string_view kPlayButton = "Dugme veliko play";
constexpr std::string_view kTurbo = "Gameplay torba/Dugme pomoc 2x";
constexpr std::string_view kRemoveAnswer = "Gameplay torba/Dugme pomoc pitanje";
constexpr std::string_view kSlow = "Gameplay torba/Dugme Slow";
constexpr std::string_view kStop = "Gameplay torba/Dugme stop";
// Behind the end card, which a tap anywhere leads on from.
constexpr std::string_view kAnywhere = "KRAJ kartica/backdrop";

std::string describeScreen(Driver& driver) {
    std::string text = "in the scene " + inQuotes(driver.scene()) + ", with these in reach:";
    for (const SeenButton& button : driver.buttons())
        text += " " + inQuotes(button.parent + "/" + button.name);
    return text;
}

}  // namespace

Player::Player(Driver& driver, Habits habits, std::uint64_t seed)
    : habits(habits), driver_(driver), random_(seed) {}

void Player::playUntil(const std::function<bool()>& condition) {
    // Each call counts its patience from its own first frame. The widening to 64 bits comes first,
    // so the product is not worked out in int.
    const std::int64_t lastFrame =
        driver_.world().frame() + std::int64_t{kPatienceMinutes} * 60 * kFramesPerSecond;
    std::string lastChoice;
    while (!driver_.stepUntil(condition, kFramesPerGlance)) {
        if (driver_.world().frame() > lastFrame) {
            throw std::runtime_error("the player gets no further " + describeScreen(driver_));
        }
        const std::string choice = choose();
        // The exchange stores the new choice and compares it with the one before. A button seen
        // for the first time is only remembered; if the next glance gives it again, it is tapped.
        if (std::exchange(lastChoice, choice) != choice || choice.empty()) continue;
        tried_.insert(choice);
        taps_.push_back({driver_.world().frame(), choice});
        driver_.tap(choice);
        // Forgetting the choice makes a second tap on the same button wait for two more glances.
        lastChoice.clear();
    }
}

void Player::playUntilItSees(std::string_view button) {
    playUntil([&] { return sees(button); });
}

void Player::goToMenu() {
    playUntil([this] { return menuTakesTaps(); });
}

bool Player::menuTakesTaps() {
    if (driver_.scene() != "Menu" || !sees(kPlayButton) || !sees("Dugme setup")) return false;
    // The button can be in reach while it still moves; the menu counts as ready only when that
    // animation has ended.
    return !driver_.world().find(kPlayButton)->animation().isPlaying("VelikoPlayDugme");
}

void Player::playMatch() {
    // In the middle of a match this holds already, and only the way back to the menu is played.
    playUntil([this] { return driver_.scene() == "Play"; });
    goToMenu();
}

bool Player::sees(std::string_view button) {
    const std::optional<Vec2> point = pointToTap(driver_.world(), button);
    // A point is given only where the main camera's pick met an object, so the camera and the
    // picked object exist whenever the right side is evaluated.
    return point && isDrawn(*driver_.world().mainCamera()->camera().pick(*point));
}

// Slots count from 0 but the names from 1: slot 0 is "Slot1/odgovor".
std::string Player::answerButton(int slot) { return "Slot" + std::to_string(slot + 1) + "/odgovor"; }

std::string Player::choose() {
    if (const std::optional<RaceReport> race = reportRace(driver_.world())) return chooseInMatch(*race);
    // Outside a match the last question is forgotten, so that the same one in a later match is
    // thought over afresh.
    question_.clear();
    // The order is the priority. The play button comes last, so any other button of the list that
    // is in sight is tapped before it.
    return firstSeen({"No2", "No3", "No", "OK", "close policy", "Dugme back inapp", "Dugme back profil",
                      "Dugme back2", "Dugme back", kPlayButton});
}

std::string Player::chooseInMatch(const RaceReport& race) {
    // Any change of the human's position makes the tried buttons available again.
    if (std::exchange(position_, race.positions[kHuman]) != race.positions[kHuman]) tried_.clear();
    if (habits.buysEnergy && sees("buy energy2")) return "buy energy2";
    std::string wayOut = firstSeen(
        {"Plane75", "No", "Dugme back rate", "Dugme back inapp2", "Dugme back inapp", "Dugme back profil"});
    if (!wayOut.empty()) return wayOut;
    if (!race.over) return chooseOnBoard(race);

    std::string gift = firstUntried({"poklon2"});
    // This does not go through sees, which would turn down a backdrop of which nothing is drawn.
    if (gift.empty() && driver_.canTap(kAnywhere)) return std::string(kAnywhere);
    return gift;
}

std::string Player::chooseOnBoard(const RaceReport& race) {
    std::string choice = followHint();
    if (choice.empty() && habits.usesHelps && race.open) choice = firstUntried({kTurbo, kRemoveAnswer});
    // While a question is open the answer is final, even if it is to wait, so the wheel, shortcuts
    // and traps below have their turn only when none is open.
    if (choice.empty() && race.open) return chooseAnswer(race);
    if (choice.empty() && habits.spins) choice = firstSeen({"Wheel Centar"});
    if (choice.empty() && habits.takesShortcuts) choice = firstUntried({"Prihvati"});
    if (choice.empty() && habits.usesTraps) choice = firstUntried({kSlow, kStop});
    return choice.empty() ? firstSeen({"Aparat back", "Odbaci", "dontShare", kPlayButton}) : choice;
}

std::string Player::chooseAnswer(const RaceReport& race) {
    std::string question;
    for (const std::string& text : race.question.value()) question += text;
    // A changed text starts the thinking once; later glances at the same question keep its delay
    // and its guess.
    if (std::exchange(question_, question) != question) think();
    if (habits.skill == Skill::Absent || driver_.world().frame() < answerFrame_) return {};
    if (knowsAnswer_) return firstSeen({answerButton(race.correct)});
    // The guess stays the same from glance to glance, or playUntil would not see it twice in a
    // row. It is drawn again only when its button is out of sight, and if the new one is too, the
    // player waits and draws again at the next glance.
    if (!sees(answerButton(guess_))) guess_ = random_.range(0, kAnswerSlots);
    return firstSeen({answerButton(guess_)});
}

void Player::think() {
    const Skill skill = habits.skill;
    // The upper bound of a range is left out: range(3, 9) gives 3 to 8 seconds. An absent player
    // also gets a delay here, but chooseAnswer never lets it answer.
    const int seconds = skill == Skill::Perfect   ? 2
                        : skill == Skill::Average ? random_.range(3, 9)
                                                  : random_.range(1, 4);
    answerFrame_ = driver_.world().frame() + std::int64_t{seconds} * kFramesPerSecond;
    // Of the draws 0 to 9, the six below 6 count as knowing.
    knowsAnswer_ = skill == Skill::Perfect || (skill == Skill::Average && random_.range(0, 10) < 6);
    guess_ = random_.range(0, kAnswerSlots);
}

// A hint stands for as long as its arrows bob.
std::string Player::followHint() {
    World& world = driver_.world();
    if (!world.find("Tutorial text")->animation().isPlaying("Tutorial Animation Loop")) return {};
    if (isDrawn(*world.find("Tutorial strelica4"))) return firstSeen({"Prihvati"});
    // Removing an answer goes before the slow when both are in sight. These are taken by sight
    // alone, so a button already tried is tapped again while the hint stands.
    if (isDrawn(*world.find("Tutorial strelica2"))) return firstSeen({kRemoveAnswer, kSlow});
    return {};
}

std::string Player::firstSeen(std::initializer_list<std::string_view> buttons) {
    const auto* found =
        std::ranges::find_if(buttons, [this](std::string_view button) { return sees(button); });
    return std::string(found == buttons.end() ? "" : *found);
}

std::string Player::firstUntried(std::initializer_list<std::string_view> buttons) {
    // The tried buttons are sorted out first, which spares the probing of the screen in sees.
    const auto* found = std::ranges::find_if(
        buttons, [this](std::string_view button) { return !tried_.contains(button) && sees(button); });
    return std::string(found == buttons.end() ? "" : *found);
}

}  // namespace pelvaro
