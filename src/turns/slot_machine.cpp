/*
 * Runs the casino stop in the middle of the human's move. CasinoTriggered halts the move and
 * brings the machine in, each spin runs as the PlayAparat sequence, and driveOn sends the machine
 * away and resumes the move. `AparatOut` records that the machine is in, and `spinning` shuts out
 * further spins and a departure until the sequence ends.
 */
#include "turns/slot_machine.h"

#include "platform/runtime.h"
#include "turns/match.h"
#include "turns/player_move.h"
#include "turns/prizes.h"

namespace pelvaro {
namespace {

constexpr const char* kArrival = "AparatUlazi";
constexpr const char* kHappyClip = "Karakter srecan kratko";
constexpr const char* kHappySound = "KarakterSrecanKratko";
constexpr int kSpinsPerMatch = 5;

ObjectRef machine(const Match& match) { return match.find("Kazino aparat nov"); }

void driveOn(Match& match) {
    // sendSlotMachineAway lowers this flag, so a second call cannot resume the move twice.
    if (!match.modes.AparatOut) return;
    sendSlotMachineAway(match);
    resumeHumanMove(match);
}

// The first spin ever always wins a shortcut.
const SlotPrize& drawPrize(Match& match, bool firstRoll) {
    const int draw = match.world.random().range(0, 100);
    if (firstRoll) {
        match.preferences.setInt("fristRoll", 1);
        match.playSound(kHappySound);
    }
    // On the first roll the draw is replaced by 0, which picks the prize at the bottom of the
    // range.
    const SlotPrize& prize = slotPrizeFor(firstRoll ? 0 : draw);
    match.world.log().info(prize.logged);
    // WheelScript reads this angle when the rotor is set, so it must be that of the prize awarded
    // later.
    match.race.ugao = prize.ugao;
    if (prize.item) {
        machine(match)->child("Plane45/Dugme stop")->renderer().mesh = match.prizePictures.at(*prize.item);
    }
    return prize;
}

void award(Match& match, const SlotPrize& prize) {
    if (prize.item) {
        machine(match)->child("Plane45")->animation().play("Aparat dobio");
        match.addItem(*prize.item, prize.amount);
        return;
    }
    match.player.earnCoins(prize.amount);
    match.store({&PlayerInfo::coins});
    match.showCoins();
    match.find("coins partikli2")->particles().emit(5);
}

void celebrate(Match& match, bool firstRoll) {
    // drawPrize has already played the happy sound for a first roll, so only the clip is asked for
    // here. That roll does not count towards the achievement either.
    if (firstRoll) return match.mascot.reactUnlessThrowing(kHappyClip);
    match.mascot.react(kHappyClip, kHappySound);
    ++match.progress.achievments[Achievement::SlotPrizes];
    match.progress.achievments.save(match.preferences);
}

Sequence PlayAparat(Match& match) {
    match.playSound("slotsRoll");
    match.casino.spinning = true;
    // The token is paid before the first wait, so the count is already lower while the wheel
    // turns.
    match.addItem(Item::Token, -1);
    co_await nextFrame();

    machine(match)->child("Holder Wheel")->animation().play("SPIN");
    // Has to be read before drawPrize, which writes this key on the first roll.
    const bool firstRoll = !match.preferences.has("fristRoll");
    const SlotPrize& prize = drawPrize(match, firstRoll);
    co_await seconds(2.4);
    match.playSound("slotsWin");
    co_await seconds(0.4);
    award(match, prize);
    celebrate(match, firstRoll);
    co_await seconds(0.8);

    // spinSlotMachine has already counted this spin, so the fifth reads 5 and ends the visit. The
    // prize has been added by now, so the token count is up to date.
    if (match.casino.kazinoNumber >= kSpinsPerMatch || match.player.tokens < 1) driveOn(match);
    match.casino.spinning = false;
}

}  // namespace

void CasinoTriggered(Match& match) {
    // Once somebody has finished, the end card would only send the machine away again.
    if (match.player.tokens < 1 || match.ending.kraj || !match.human().isOnMainRoute()) return;
    // Without this flag neither driveOn nor sendSlotMachineAway would act.
    match.modes.AparatOut = true;
    haltHuman(match);
    enableAndPlay(*machine(match), kArrival);
}

void spinSlotMachine(Match& match) {
    if (match.casino.spinning || match.player.tokens < 1) return;
    ++match.casino.kazinoNumber;
    match.controller.start("PlayAparat", PlayAparat(match));
}

void leaveSlotMachine(Match& match) {
    if (!match.casino.spinning && !machine(match)->animation().isPlaying(kArrival)) driveOn(match);
}

void sendSlotMachineAway(Match& match) {
    if (std::exchange(match.modes.AparatOut, false)) enableAndPlay(*machine(match), "AparatIzlazi");
}

// The callback keeps a reference to `race` and reads the angle at each call, so the race state
// must outlive the script.
WheelScript::WheelScript(Object& object, const RaceState& race) : Script(object) {
    expose("setRotation", [&object, &race] {
        object.world().log().info(std::to_string(race.ugao) + "DDDDDDDDDDDDDDDDDDDDDDDD");
        object.child("Holder rotor")->setEulerAngles({0, 0, race.ugao});
    });
}

}  // namespace pelvaro
