/*
 * Records what matches show, by looking at the driver's world after a frame and comparing it with
 * what the previous look remembered. An event is noted when its flag goes from false to true, so a
 * state that lasts for many frames counts once. A round is gathered piece by piece in round_ and
 * joins the public list only when it ends; one that is cut off by the end of its match is dropped.
 * A new match resets the remembered flags, while the records keep growing from match to match.
 */
#include "race_witness.h"

#include <algorithm>

#include "match/manager.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// Whether the value went from false to true since the last frame.
bool rises(bool& last, bool now) { return !std::exchange(last, now) && now; }

// Places go by player number, not by order in racers.
std::array<float, kPlayers> positions(const Match& match) {
    std::array<float, kPlayers> seen{};
    for (const Racer& racer : match.racers) seen.at(racer.player()) = racer.position();
    return seen;
}

}  // namespace

RaceWitness::RaceWitness(Driver& driver) : driver_(driver) {
    // The driver holds a pointer to this witness until the destructor clears the callback, so the
    // driver must outlive it. Destroy an old witness before making the next, or its destructor
    // would silence the new one.
    driver_.afterFrame = [this] { look(); };
}

RaceWitness::~RaceWitness() { driver_.afterFrame = nullptr; }

void RaceWitness::look() {
    // Nothing is drawn, so a glyph that is missing is found only by laying the texts out.
    for (TextMesh* text : driver_.world().all<TextMesh>()) text->layout();
    Match* match = nullptr;
    for (Manager* manager : driver_.world().all<Manager>()) match = &manager->match();
    if (match == nullptr) {
        // Forgetting the match makes the next one count as new, even if it should lie at the same
        // address.
        match_ = nullptr;
        return;
    }
    if (std::exchange(match_, match) != match) {
        hints = match->tutorial.tutorijali;
        round_.reset();
        slowWaiting_ = false;
        underWay_ = settled_ = offered_ = casino_ = spinning_ = energyOffer_ = open_ = over_ = hint_ = false;
        moving_ = {};
        clip_ = kMainRoute;
        position_ = 0;
    }
    lookAt(*match);
}

void RaceWitness::lookAt(Match& match) {
    const std::int64_t frame = driver_.world().frame();
    Round& round = match.round;
    Question& question = match.question;
    Racer& human = match.human();

    const bool wasUnderWay = std::exchange(underWay_, round.underWay);
    if (!wasUnderWay && round.underWay) {
        round_ = RoundSeen{.beganAt = frame,
                           .from = positions(match),
                           .bestOpponent = match.standings.bestOpponent(),
                           .stopped = match.isHumanStopped()};
    }
    // Kept until the human next sets off, even if the opponent's flag has dropped by then.
    if (std::ranges::any_of(match.opponents, &Opponent::plySlow)) slowWaiting_ = true;
    if (rises(settled_, question.settled) && round_) {
        round_->attempts = question.pokusaj;
        round_->seconds = question.timerTextInt;
        round_->turbo = question.speeed;
        round_->usedUp = static_cast<int>(question.odgovori.size());
    }
    for (Racer& racer : match.racers) {
        const int player = racer.player();
        // The call to rises must come first: it updates moving_ even when no round is being
        // recorded.
        if (!rises(moving_.at(player), racer.moving) || !round_) continue;
        // Only the first start in a round counts, so setting off again after a halt does not
        // overwrite the move.
        if (player == kHuman && round_->humanMove < 0) {
            round_->humanMove = round.moveBy;
            round_->slowed = std::exchange(slowWaiting_, false);
        } else if (player != kHuman && round_->moves.at(player) < 0) {
            const float speed = match.race.steppers.players.at(player).animSpeed;
            round_->moves.at(player) =
                static_cast<int>(std::lround(speed * AnimationExtensions::totalFramesPlay));
            round_->turbos.at(player) = match.opponent(player).speed;
        }
    }
    if (wasUnderWay && !round.underWay && round_) {
        round_->endedAt = frame;
        round_->to = positions(match);
        rounds.push_back(*round_);
        round_.reset();
    }

    if (clip_ != human.track.whatAnimation) {
        // position_ still holds the last frame's place here, which is why it is updated only
        // afterwards.
        clipChanges.push_back({clip_, human.track.whatAnimation, position_, human.position()});
        clip_ = human.track.whatAnimation;
    }
    position_ = human.position();

    if (rises(offered_, match.modes.PitanjeZaPrecicu)) crossroads.emplace_back(match.kojaPrecica->clip);
    if (rises(casino_, match.modes.AparatOut)) ++casinoVisits;
    // A spin takes its token as it starts.
    if (rises(spinning_, match.casino.spinning)) {
        spins.push_back({.before = match.player});
        ++spins.back().before.tokens;
    } else if (!spinning_ && !spins.empty() && spins.back().after.level == 0) {
        // Level 0 marks a spin whose result is still awaited; copying the profile replaces it, so
        // later frames leave the result alone.
        spins.back().after = match.player;
    }
    if (rises(energyOffer_, match.modes.buySmall)) ++energyOffers;
    // Offers are counted just above, so a question that opens in the same frame as the first offer
    // is included.
    if (rises(open_, question.isOpen()) && energyOffers > 0) ++questionsAfterAnOffer;
    lowestEnergy = std::min(lowestEnergy, match.player.energy);
    if (rises(over_, match.ending.kraj)) ++matchesEnded;

    const bool hint = match.find("Tutorial text")->animation().isPlaying("Tutorial Animation Loop");
    if (rises(hint_, hint)) hintsShown.push_back(match.find("tutorialplayTekst")->text().text);
}

}  // namespace pelvaro
