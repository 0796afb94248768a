/*
 * Drives the carriers of all players along the baked routes and compares the triggers they touch
 * with the tables the game's code relies on. The real scripts are replaced by a Witness that
 * writes each contact into a shared Logbook, stamped with the frame that drive() is at. No game
 * time runs: drive() poses the clip, asks the body for its contacts, and hands back the list. The
 * tests thus fail when the baked scenes and the route tables drift apart. The last one compares
 * the planet's camera with the match's where one takes over from the other.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/folders.h"
#include "support/test_world.h"
#include "turns/route.h"
#include "turns/vehicle.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;

struct Meeting {
    std::string trigger;
    float frame;
};

// What each carrier has met, by its name.
struct Logbook {
    // The position that drive() has reached on the route, set before contacts are reported so that
    // each meeting gets the right stamp.
    float frame = 0;
    std::map<std::string, std::vector<Meeting>> meetings;
};

// Stands in for every script of the planet and the board.
class Witness : public Script {
public:
    Witness(Object& object, const ScriptSettings& settings, Logbook& logbook)
        : Script(object), logbook_(logbook) {
        for (const char* key : {"auto", "voz", "brod", "avion", "follow", "zoomToWhere"}) settings.text(key);
    }

    void onTriggerContact(Object& trigger) override {
        // The script sits on a child of the carrier, so the parent's name tells the players apart.
        logbook_.meetings[object().parent()->name()].push_back({trigger.name(), logbook_.frame});
    }

private:
    Logbook& logbook_;
};

// Keeps the order of the meetings and any repeats; the order of the wanted names plays no part.
std::vector<std::string> namesAmong(const std::vector<Meeting>& meetings,
                                    const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    for (const Meeting& meeting : meetings) {
        if (std::ranges::count(wanted, meeting.trigger) > 0) names.push_back(meeting.trigger);
    }
    return names;
}

// Listed in the order in which the main route meets them, since a test compares the meetings with
// this list as it stands.
const std::vector<std::string> kRegions{"JAmerika", "Azija", "Evropa", "Afrika", "SAmerika11"};
const std::vector<std::string> kVehicles{kCar, kTrain, kBoat, kPlane};

// The baked planet and board.
class BoardScene : public testing::Test {
protected:
    BoardScene() {
        for (const char* folder : {"scenes/planet", "scenes/board", "scenes/derived", "ui", "globe"}) {
            borrow(folder);
        }
        // Registered before the scene is loaded, so that the templates' scripts of these types
        // become witnesses.
        for (const char* type : {"LoadMenu", "AuticScript", "KolcaScript", "CameraScript", "FollowScript"}) {
            game.scripts.add<Witness>(type, logbook);
        }
        game.load("<use template='planet'/><use template='board'/>");
    }

    void borrow(const std::string& folder) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedAssets() / folder)) {
            std::ostringstream text;
            // Only XML is read. Other files are entered with empty contents, which is enough for
            // them to exist, and the fake gives every picture the same size.
            if (entry.path().extension() == ".xml") text << std::ifstream(entry.path()).rdbuf();
            // Keys are relative to the assets folder, as in scenes/board/..., to match the paths
            // that the scenes ask for.
            game.resources.files[entry.path().lexically_relative(bakedAssets()).string()] = text.str();
        }
    }

    static std::string carrier(int player) {
        // The human's carrier has no number and the others count from 2: player 1 has the one
        // ending in 2.
        return "Nosi animaciju Putanje" + (player == kHuman ? "" : std::to_string(player + 1));
    }

    void pose(const std::string& object, std::string_view clip, float time) {
        game.world().find(object)->animation().pose(clip, time);
    }

    Vec3 placeAt(std::string_view clip, float time) {
        pose(carrier(kHuman), clip, time);
        // The clip moves the carrier's first child, so its position is read, not the carrier's
        // own.
        return game.world().find(carrier(kHuman))->child(0)->position();
    }

    // Each player has its own pace, from a crawl to that of the longest move with a turbo.
    std::vector<Meeting> drive(int player, std::string_view clip, float frames) {
        // Indexed by player, so a fifth player would need a pace here; at() throws without one.
        const float pace = std::array{1.9F, 0.3F, 0.7F, 1.2F}.at(player);
        // Runs up to one pace beyond the end, and the pose is held at 1, so the end of the clip is
        // reached even if the pace does not divide the length. With 10 frames at 1.9 the last
        // stops are 9.5 and 11.4, the latter posed as 1.
        for (logbook.frame = 0; logbook.frame < frames + pace; logbook.frame += pace) {
            pose(carrier(player), clip, std::min(1.0F, logbook.frame / frames));
            game.world().find(carrier(player))->child(0)->tryGet<Body>()->reportContacts();
        }
        // Empties the record as it is returned, so that the next drive of the same player starts
        // afresh.
        return std::exchange(logbook.meetings[carrier(player)], {});
    }

    void expectSameView() {
        const Camera& fromPlanet = game.world().find("Intro")->child("Camera")->camera();
        const Camera& fromRig = game.world().find("par1")->child(0)->child(0)->camera();
        // Three points that do not lie on one line, so that a turned or shifted camera cannot
        // match by chance on a single one.
        for (const Vec3 point : {Vec3(0), Vec3(0, 10, 0), Vec3(-10, 0, 0)}) {
            EXPECT_LT(
                glm::distance(fromPlanet.worldToScreen(point).value(), fromRig.worldToScreen(point).value()),
                1);
        }
    }

    // Stands above the world because the witnesses hold a reference to it: the world, destroyed
    // first, takes them along.
    Logbook logbook;
    TestWorld game;
};

TEST_F(BoardScene, EveryPlayerMeetsTheMainRoutesTriggersInOrderAndOnTime) {
    for (int player = 0; player < kPlayers; ++player) {
        const std::vector<Meeting> met = drive(player, kMainRoute, kMainRouteFrames);
        EXPECT_EQ(namesAmong(met, kRegions), kRegions);
        EXPECT_THAT(namesAmong(met, {"Precica1", "Precica2", "Precica3", "Precica4", "EndPrecica", "Casino"}),
                    ElementsAre("Precica1", "Precica2", "Precica3", "Casino", "Precica4"));
        // Every token under the holder is met once on a full lap, neither missed nor counted
        // twice.
        EXPECT_EQ(std::ssize(namesAmong(met, {"Zeton 3d"})), game.world().find("zetonHolder")->childCount());
        ASSERT_FALSE(namesAmong(met, kVehicles).empty());
        EXPECT_EQ(namesAmong(met, kVehicles).back(), "Avionce");
        EXPECT_EQ(met.back().trigger, "Kraj");
        // The finish trigger has to come between 25 and 5 frames before the end of the route.
        EXPECT_NEAR(met.back().frame, kMainRouteFrames - 15, 10);
        for (const Meeting& meeting : met) {
            const Shortcut* shortcut = findShortcut(meeting.trigger);
            // A contact is noticed at most one pace after it begins, and the fastest pace is 1.9,
            // hence the limit of 2.
            EXPECT_TRUE(shortcut == nullptr || std::abs(meeting.frame - shortcut->entry) < 2)
                << meeting.trigger;
        }
    }
}

TEST_F(BoardScene, AShortcutJoinsTheMainRouteAndLeavesAPlayerAsThatWould) {
    const std::vector<Meeting> main = drive(kHuman, kMainRoute, kMainRouteFrames);
    for (const Shortcut& shortcut : kShortcuts) {
        SCOPED_TRACE(shortcut.clip);
        const float entry = static_cast<float>(shortcut.entry);
        const float reentry = static_cast<float>(shortcut.humanReentry);
        // The first and last poses of the shortcut must coincide with the main route at its entry
        // and re-entry, or the vehicle would jump when the clips change.
        EXPECT_LT(glm::distance(placeAt(shortcut.clip, 0), placeAt(kMainRoute, entry / kMainRouteFrames)),
                  0.01);
        EXPECT_LT(glm::distance(placeAt(shortcut.clip, 1), placeAt(kMainRoute, reentry / kMainRouteFrames)),
                  0.01);

        std::vector<Meeting> longWay = main;
        // What a player has met on staying on the main route up to the point where the shortcut
        // comes back.
        std::erase_if(longWay, [&](const Meeting& each) { return each.frame > reentry; });
        for (int player = 0; player < kPlayers; ++player) {
            const std::vector<Meeting> met = drive(player, shortcut.clip, shortcut.frames);
            ASSERT_FALSE(met.empty());
            EXPECT_EQ(met.back().trigger, "EndPrecica");
            EXPECT_NEAR(met.back().frame, shortcut.frames - 4, 2);
            EXPECT_THAT(namesAmong(met, {"Casino", "Kraj", "Zeton 3d", "EndPrecica"}),
                        ElementsAre("EndPrecica"));

            std::vector<Meeting> shortWay = main;
            // The main route up to the entry, with 2 frames' grace for the trigger that is noticed
            // late, followed by the shortcut's own meetings.
            std::erase_if(shortWay, [&](const Meeting& each) { return each.frame > entry + 2; });
            shortWay.insert(shortWay.end(), met.begin(), met.end());
            EXPECT_EQ(namesAmong(shortWay, kRegions), namesAmong(longWay, kRegions));
            // Vehicles may change differently on the way; only the last one has to agree, as the
            // player goes on with it.
            EXPECT_EQ(namesAmong(shortWay, kVehicles).back(), namesAmong(longWay, kVehicles).back());
        }
    }
}

TEST_F(BoardScene, ThePlanetHandsTheViewToTheMatchAndTakesItBackWithoutACut) {
    // The end of the zoom is where the match's camera takes over, so both must show the same
    // picture, and still do so once the rig has turned to the start of the route.
    pose("Intro", "ZoomPlanet", 1);
    expectSameView();
    game.world().find("par1")->lookAt(placeAt(kMainRoute, 0));
    expectSameView();

    // The way back starts with the rig turned to the finish, and the first pose of the return clip
    // has to match that view.
    game.world().find("par1")->lookAt(game.world().find("Kraj")->position());
    pose("Intro", "Vraca se u meni", 0);
    expectSameView();
}

}  // namespace
}  // namespace pelvaro
