/*
 * Drives the game through its menu and matches and takes pictures of the screens on the way. The
 * menu is walked by visits with fixed buttons, while a match is played by the player and
 * interrupted whenever one of a list of sights comes into view. Steps run through attempt() turn
 * an exception into a note of the missing picture, and the tour goes on. The set of taken names is
 * shared: it keeps watchMatch from picturing a sight again, decides whether more matches are
 * needed and yields the list of what is missing.
 */
#include "tour/tour.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <stdexcept>

#include "content/language.h"
#include "game/game_state.h"
#include "menu/flag_ring.h"
#include "platform/runtime.h"
#include "turns/route.h"
#include "turns/vehicle.h"

namespace pelvaro {
namespace {

constexpr std::string_view kPlayButton = "Dugme veliko play";
constexpr std::string_view kHumanVehicle = "Nosi animaciju Putanje/vehicle";

// What each kind of card is called in the pictures' names.
const std::map<std::string, std::string, std::less<>> kCardNames{
    {"Pitanje jezik pozadina", "book"},
    {"Pitanje zastava pozadina", "flag"},
    {"Pitanje slika pozadina", "photo"},
    {"Pitanje teritorija pozadina", "map"},
};

const std::map<std::string, std::string, std::less<>> kVehicleNames{
    {kCar, "car"}, {kPlane, "plane"}, {kTrain, "train"}, {kBoat, "boat"}};

// The text on the screen that the driver saw.
TextMesh* meshOf(World& world, const SeenText& seen) {
    // Name and text must both agree and the text be visible; the first match is taken, and a text
    // that is gone gives null.
    for (TextMesh* text : world.all<TextMesh>()) {
        Object& object = text->object();
        if (object.name() == seen.name && text->text == seen.text && object.renderer().isVisible())
            return text;
    }
    return nullptr;
}

}  // namespace

Tour::Tour(Driver& driver, std::filesystem::path folder)
    : driver_(driver), player_(driver, {.skill = Skill::Perfect}), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void Tour::report(const std::string& name, const std::string& why) {
    missed_.push_back(name + ": " + why);
    std::cerr << "pelvaro-tour: no picture of " << name << ": " << why << '\n';
}

std::vector<std::string> Tour::missed() const {
    // Works on a copy, so asking again does not pile up the screens that did not come up.
    std::vector<std::string> missed = missed_;
    for (std::string_view screen : kScreens) {
        if (!taken_.contains(screen)) missed.push_back(std::string(screen) + ": it did not come up");
    }
    return missed;
}

void Tour::shot(const std::string& name) {
    driver_.shot(folder_ / (name + ".png"));
    taken_.insert(name);
    inspectTexts(name);
    std::cerr << "pelvaro-tour: " << name << '\n';
    const std::vector<std::string>& faults = driver_.faults();
    // faultsTold_ counts the faults printed so far: with three told and five logged, the last two
    // are printed.
    for (auto fault = faults.begin() + faultsTold_; fault != faults.end(); ++fault)
        std::cerr << "  fault: " << *fault << '\n';
    faultsTold_ = faults.size();
}

// What can be told from the texts' boxes: that one is cut by the screen's edge, is too small to read, or
// overlaps another of its panel.
void Tour::inspectTexts(const std::string& screen) {
    constexpr float kOverlap = 0.1F;   // of the smaller box
    constexpr float kOneLayer = 0.5F;  // units of depth
    const Rect screenBox{Vec2(0), Vec2(kScreenWidth, kScreenHeight)};
    const std::vector<SeenText> texts = driver_.texts();
    // Texts of one panel stand within half a unit of each other; a page that covers another stands further in
    // front.
    std::vector<TextMesh*> meshes;
    meshes.reserve(texts.size());
    for (const SeenText& text : texts) meshes.push_back(meshOf(driver_.world(), text));
    const auto depth = [&](std::size_t index) {
        // A text whose mesh was not found counts as standing at depth 0.
        return meshes[index] != nullptr ? meshes[index]->object().position().z : 0;
    };
    const auto note = [&](const std::string& text) { notes_.push_back(screen + ": " + text); };
    const auto sharedArea = [](const Rect& one, const Rect& other) {
        // Boxes that lie apart give negative sides, and two of them would multiply to a positive
        // area: -10 by -10 would count as 100. Clamping each side to 0 prevents that.
        const Vec2 shared = glm::max(glm::min(one.max, other.max) - glm::max(one.min, other.min), Vec2(0));
        return shared.x * shared.y;
    };
    const auto area = [](const Rect& box) { return box.size().x * box.size().y; };
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const SeenText& text = texts[index];
        const Rect& box = text.box;
        // A tile of a strip that scrolls may stand half out; a text that is nearly all in is cut.
        const float inside = sharedArea(box, screenBox) / area(box);
        // A box 90 percent inside is noted; one 60 percent inside passes as a scrolling tile.
        if (inside < 1 && inside > 0.7F) note(inQuotes(text.name) + " is cut by the edge of the screen");
        if (text.em < kSmallestReadableEm) {
            note(inQuotes(text.name) + " is too small to read: " + std::to_string(static_cast<int>(text.em)) +
                 " pixels");
        }
        for (std::size_t other = index + 1; other < texts.size(); ++other) {
            if (std::abs(depth(index) - depth(other)) > kOneLayer) continue;
            const Rect& them = texts[other].box;
            // With areas of 200 and 1000 the limit is 20, so a shared area of 30 is noted.
            if (sharedArea(box, them) > kOverlap * std::min(area(box), area(them)))
                note(inQuotes(text.name) + " overlaps " + inQuotes(texts[other].name));
        }
    }
}

void Tour::settle(double seconds) { driver_.step(static_cast<int>(seconds * kFramesPerSecond)); }

bool Tour::drawn(std::string_view name) {
    const ObjectRef object = driver_.world().tryFind(name);
    // An object that is still fading in does not count until its effective opacity passes 0.95.
    return object && object->isActive() && object->effectiveOpacity() > 0.95F && isDrawn(*object);
}

void Tour::tapWhenSeen(std::string_view button) {
    // Waits ten seconds of game frames at most. Inside attempt() the throw becomes a missed
    // picture.
    if (!driver_.stepUntil([&] { return player_.sees(button); }, 10 * kFramesPerSecond)) {
        throw std::runtime_error(inQuotes(button) + " never showed");
    }
    driver_.tapWhenReady(button);
    settle();
}

void Tour::attempt(const std::string& name, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& error) {
        report(name, error.what());
        // Goes past Tour::shot, so the picture of the stuck screen is not counted among those
        // taken.
        driver_.shot(folder_ / ("stuck-" + name + ".png"));
    }
}

// An empty way out leaves the screen open for the next visit. If a button fails to show, the rest
// of the way, out included, is skipped.
void Tour::visit(const std::string& name, const std::vector<std::string>& wayIn,
                 const std::vector<std::string>& wayOut) {
    attempt(name, [&] {
        for (const std::string& button : wayIn) tapWhenSeen(button);
        shot(name);
        for (const std::string& button : wayOut) tapWhenSeen(button);
    });
}

void Tour::visitTip(const std::string& name, std::string_view button) {
    attempt(name, [&] {
        const std::optional<Vec2> point = pointToTap(driver_.world(), button);
        if (!point) throw std::runtime_error(inQuotes(button) + " is out of reach");
        // The tip is pictured while the finger is down, so the release must come after the shot.
        driver_.press(*point);
        settle(0.6);
        shot(name);
        driver_.release();
        settle(0.6);
    });
}

// Waits, without a tap, for the menu to take taps: the player would tap the play button on its way in.
void Tour::arriveAtMenu() {
    const bool arrived = driver_.stepUntil([this] { return player_.menuTakesTaps(); });
    if (!arrived) throw std::runtime_error("the menu never took taps");
}

void Tour::chooseLanguage(std::string_view code) {
    const auto wanted = static_cast<int>(ringPlace(code));
    const int languages = static_cast<int>(kRingOrder.size());
    // ringPlace answers with the size of the ring for a code that is not in it.
    if (wanted == languages) throw std::runtime_error("no language " + inQuotes(code));
    settle(1);
    // The ring opens on English, and its right arrow turns it one flag back.
    const int back = (static_cast<int>(ringPlace(kEnglish)) - wanted + languages) % languages;
    // Takes the shorter way round. On a ring of 12 with English at 0 and the wanted flag at 3,
    // back is (0 - 3 + 12) % 12 = 9, more than 6, so the left arrow is tapped 12 - 9 = 3 times.
    // English itself needs no tap.
    const bool right = back <= languages / 2;
    for (int tap = 0; tap < (right ? back : languages - back); ++tap)
        tapWhenSeen(right ? "Dugme skrolDesno" : "Dugme skrolLevo");
    settle(1);
    shot("ring");
}

void Tour::menu() {
    attempt("menu", [&] {
        tapWhenSeen(kPlayButton);
        arriveAtMenu();
        settle(2);
        shot("menu-login-hint");
        tapWhenSeen("Plane75");
        shot("menu");
    });
    // The visits build on each other: the profile stays open for its tip and for the ranking, the
    // items for the coins, and the options for the privacy page. Moving one would leave the next
    // without its first button.
    visit("profile", {"Dugme profil"}, {});
    visitTip("profile-tip", "DugmeHelpSlow");
    visit("ranking", {"Dugme leaderboard"}, {"Leaderbord pozadina", "Dugme back profil"});
    visit("shop-items", {"Inapp dugme"}, {});
    visit("shop-coins", {"buy coins dugme"}, {"Dugme back inapp", "Dugme back inapp"});
    visit("options", {"Dugme setup"}, {});
    visit("privacy", {"privacyPolicy"}, {"close policy", "Dugme back2"});
    visit("achievements", {"Dugme achievments"}, {});
    visitTip("achievement-tip", "Achievements1");
    // A separate attempt, so the way back is tried even when the tip failed.
    attempt("achievement-tip", [&] { tapWhenSeen("Dugme back"); });
    attempt("dialog-quit", [&] {
        driver_.back();
        settle();
        shot("dialog-quit");
        tapWhenSeen("No");
    });
    attempt("dialog-no-internet", [&] {
        driver_.setNetwork(false);
        tapWhenSeen(kPlayButton);
        shot("dialog-no-internet");
        tapWhenSeen("OK");
        driver_.setNetwork(true);
    });
}

void Tour::relaunch() {
    attempt("gift", [&] {
        // The preference is written after the restart and before the play button, so that it
        // stands when the menu comes up.
        driver_.restart();
        driver_.preferences().setInt("claim", 1);
        tapWhenSeen(kPlayButton);
        arriveAtMenu();
        if (!driver_.stepUntil([&] { return player_.sees("Claimholder"); }, 10 * kFramesPerSecond))
            throw std::runtime_error("no gift waits in the menu");
        settle(1.5);
        shot("gift");
        driver_.tap("Claimholder");
        settle(1.2);
        shot("gift-open");
        settle(2);
    });
    attempt("rate", [&] {
        driver_.preferences().setInt("rateNum", 4);
        // The game goes to the background and back with rateNum already set, and the question is
        // looked for after that.
        driver_.setInBackground(true);
        driver_.setInBackground(false);
        if (!driver_.stepUntil([&] { return player_.sees("No2"); }, 10 * kFramesPerSecond))
            throw std::runtime_error("the game does not ask for a rating");
        settle();
        shot("rate");
        tapWhenSeen("No2");
    });
}

// The round: the intro, every kind of card and hint, the junctions, the slot machine and the pause.
void Tour::firstMatch() {
    // watchMatch goes through the list from the front and takes the first sight in view that is
    // not done, so the order decides between two that show together.
    std::vector<Sight> sights{
        {.name = "match-intro", .inView = [this] { return drawn("raceTekst"); }, .settle = 0.5},
        {.name = "match-countdown",
         .inView =
             [this] {
                 // drawn() comes first, so find() runs only once the object is known to exist.
                 return drawn("race start/startNumber") &&
                        driver_.world().find("race start/startNumber")->text().text == "1";
             },
         .settle = 0.25},
        {.name = "hint-continue", .inView = [this] { return drawn("Tutorial strelica"); }},
        // The helps are offered before the first junction, the traps after it.
        {.name = "hint-helps",
         .inView = [this] { return drawn("Tutorial strelica2") && !pastFirstJunction(); }},
        {.name = "hint-crossroads", .inView = [this] { return drawn("Tutorial strelica4"); }},
        {.name = "hint-traps",
         .inView = [this] { return drawn("Tutorial strelica2") && pastFirstJunction(); }},
        slotMachineSight(),
        // After a hard question that was known at once, which not every match asks, so that the tour does not
        // count it among the pictures that it must take.
        {.name = "share-offer", .inView = [this] { return player_.sees("faceShare"); }, .settle = 0.6},
        // Late in the round, so that the ranking has something to show; the pause opens from there.
        {.name = "round-end",
         .inView =
             [this] {
                 // Relies on watchMatch asking the sights only while the scene is Play, as there
                 // must be a race to report.
                 const RaceReport race = *reportRace(driver_.world());
                 return race.waiting && race.positions[kHuman] > 1500 && player_.sees("Dugme profil2") &&
                        !drawn("Tutorial text");
             },
         .then =
             [this] {
                 tapWhenSeen("Dugme profil2");
                 shot("pause");
                 tapWhenSeen("Dugme main");
                 shot("pause-quit-dialog");
                 tapWhenSeen("No");
                 // The way back is tapped only if answering No left its button in sight.
                 if (player_.sees("Dugme back profil")) tapWhenSeen("Dugme back profil");
             }},
    };

    for (int junction = 1; junction <= 4; ++junction) {
        sights.push_back({.name = "crossroads-" + std::to_string(junction), .inView = [this, junction] {
                              const float at = reportRace(driver_.world())->positions[kHuman];
                              const auto entry = static_cast<float>(kShortcuts[junction - 1].entry);
                              // The same button serves all four junctions, so the position tells
                              // them apart: with an entry at 500, 470 counts and 455 does not.
                              return player_.sees("Prihvati") && std::abs(at - entry) < 40;
                          }});
    }
    for (Sight& sight : roadSights()) sights.push_back(std::move(sight));
    for (Sight& sight : endSights(true)) sights.push_back(std::move(sight));
    attempt("first match", [&] {
        // The whole struct is replaced, so habits not named here go back to their defaults.
        player_.habits = {.skill = Skill::Perfect, .takesShortcuts = true, .usesHelps = true};
        tapWhenSeen(kPlayButton);
        watchMatch(std::move(sights));
    });
}

void Tour::lostMatch() {
    std::vector<Sight> sights{
        {.name = "energy-for-coins", .inView = [this] { return player_.sees("buy energy2"); }},
        slotMachineSight(),
        // The route's casino stops only a player who has passed it before: it is called, once the vehicle is
        // under way and not held by a stop.
        {.name = "",
         .inView =
             [this] {
                 // The stop is called without a picture of its own, as its name is empty; the slot
                 // machine's sight then takes over.
                 return secondsUnderWay() > 0.5 && driver_.world().find("Loading")->effectiveOpacity() == 0;
             },
         .settle = 0,
         .then = [this] { driver_.send("Main Camera", "CasinoTriggered"); }},
    };
    for (Sight& sight : roadSights()) sights.push_back(std::move(sight));
    for (Sight& sight : endSights(false)) sights.push_back(std::move(sight));
    attempt("lost match", [&] {
        // Little energy and a guessing player lead towards the offer to buy energy and a loss, but
        // guarantee neither; endSights names its picture by the actual result.
        driver_.game().state().progress.player.energy = 2;
        player_.habits = {.skill = Skill::Guessing};
        player_.playUntil([this] { return driver_.scene() == "Play"; });
        watchMatch(std::move(sights));
    });
}

void Tour::moreMatches() {
    // Only the cards and vehicles count here; any other missing screen does not start another
    // match.
    const auto roadSeen = [this] {
        return std::ranges::all_of(kScreens, [this](std::string_view screen) {
            return !(screen.starts_with("card-") || screen.starts_with("vehicle-")) ||
                   taken_.contains(screen);
        });
    };
    // No match is played when all of them have been seen, and three at most otherwise.
    for (int match = 0; match < 3 && !roadSeen(); ++match) {
        attempt("another match", [&] {
            player_.habits = {.skill = Skill::Perfect};
            player_.playUntil([this] { return driver_.scene() == "Play"; });
            watchMatch(roadSights());
        });
    }
}

// The cards and the vehicles, which come as they will.
std::vector<Sight> Tour::roadSights() {
    std::vector<Sight> sights;
    sights.reserve(kCardNames.size() + kVehicleNames.size());
    for (const auto& [object, kind] : kCardNames) {
        // object = object copies the structured binding into the lambda, which outlives the loop.
        sights.push_back({.name = "card-" + kind, .inView = [this, object = object] {
                              return reportRace(driver_.world())->open && drawn(object);
                          }});
    }
    for (const auto& [type, kind] : kVehicleNames) {
        // Under way for a second, in the body of that vehicle, which changes some way into a region.
        sights.push_back({.name = "vehicle-" + kind,
                          .inView =
                              [this, type = type] {
                                  const ObjectRef vehicle = driver_.world().find(kHumanVehicle);
                                  const auto* script = vehicle->tryGet<AuticScript>();
                                  const ObjectRef model = vehicle->child("lane/model");
                                  // State, mesh and animation must agree: the state alone could
                                  // name the new vehicle while the old body or the change itself
                                  // is on screen.
                                  return script != nullptr && script->GetCurrentState() == type &&
                                         model->renderer().mesh == script->body(type) &&
                                         !model->animation().isPlaying("Promena Vozila") &&
                                         secondsUnderWay() > 1;
                              },
                          .settle = 0});
    }
    return sights;
}

Sight Tour::slotMachineSight() {
    return {.name = "slot-machine",
            .inView = [this] { return player_.sees("Wheel Centar"); },
            .then =
                [this] {
                    // Runs in each match that brings the machine up, even if its first picture is
                    // already taken.
                    driver_.tap("Wheel Centar");
                    settle(3.1);
                    shot("slot-machine-prize");
                }};
}

bool Tour::pastFirstJunction() {
    return reportRace(driver_.world())->positions[kHuman] > static_cast<float>(kShortcuts[0].entry);
}

// Forwards, counted in frames of the game however often it is asked.
double Tour::secondsUnderWay() {
    const std::int64_t frame = driver_.world().frame();
    // A second question in the same frame would find the position unchanged and set the count back
    // to 0, so the last answer is repeated.
    if (frame == lastFrame_) return static_cast<double>(framesMoving_) / kFramesPerSecond;
    const float position = reportRace(driver_.world())->positions[kHuman];
    // exchange hands back the position of the last call while storing the new one. Moving forwards
    // from frame 100 to 103 adds 3 frames; standing still or going back starts again from 0.
    const bool moving = position > std::exchange(lastPosition_, position);
    framesMoving_ = moving ? framesMoving_ + (frame - lastFrame_) : 0;
    lastFrame_ = frame;
    return static_cast<double>(framesMoving_) / kFramesPerSecond;
}

std::vector<Sight> Tour::endSights(bool withGifts) {
    // The first sight has no name because its picture depends on the result: win when the human
    // leads the order, loss otherwise.
    std::vector<Sight> sights{
        {.name = "",
         .inView =
             [this] { return reportRace(driver_.world())->over && driver_.canTap("KRAJ kartica/backdrop"); },
         .settle = 2,
         .then = [this] { shot(reportRace(driver_.world())->order[0] == kHuman ? "win" : "loss"); }},
        {.name = "gift-boxes",
         .inView = [this] { return player_.sees("poklon2"); },
         .then =
             [this] {
                 driver_.tap("poklon2");
                 settle(2);
                 shot("gift-box-open");
             }},
    };
    // Drops the gift boxes, which must therefore stay last in the list.
    if (!withGifts) sights.pop_back();
    return sights;
}

void Tour::watchMatch(std::vector<Sight> sights) {
    std::vector<bool> done(sights.size(), false);
    // The size of the list stands for no sight in view.
    std::size_t seen = sights.size();
    const auto inMatch = [this] { return driver_.scene() == "Play"; };
    if (!driver_.stepUntil(inMatch)) throw std::runtime_error("the match never began");
    for (;;) {
        player_.playUntil([&] {
            seen = sights.size();
            // The scene is checked before the sights, which need a running match.
            if (!inMatch()) return true;
            for (std::size_t index = 0; index < sights.size(); ++index) {
                if (!done[index] && sights[index].inView()) {
                    seen = index;
                    return true;
                }
            }
            return false;
        });
        if (!inMatch()) break;
        // playUntil came back without a sight and still within the match, so play goes on.
        if (seen == sights.size()) continue;
        Sight& sight = sights[seen];
        settle(sight.settle);
        if (!sight.name.empty() && !taken_.contains(sight.name)) shot(sight.name);
        done[seen] = true;
        // Runs whether or not a picture was taken, as nameless sights do their work here.
        if (sight.then) sight.then();
    }
    arriveAtMenu();
}

}  // namespace pelvaro
