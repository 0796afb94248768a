/*
 * Builds a bare scene around one controller script, then gives it a new profile and a fixed clock.
 * A test wraps that same controller and progress as either kind of venue.
 */
#pragma once

#include <gmock/gmock.h>

#include "progress/venue.h"
#include "support/bare_scene.h"
#include "support/test_world.h"

namespace pelvaro {

// A new profile at ten in the morning, in a scene that can stand for the menu and for the match.
class VenueTest : public testing::Test, public TestWorld {
protected:
    VenueTest() {
        using namespace bare;
        scripts.add<Script>("Controller");
        resources.files["XMLs/NameList.xml"] = kNameList;
        load(object("Main Camera", "<script type='Controller'/>") + sharedObjects() + object("energyHolder") +
             object("TimerText", kText + clips({"tick"})) + object("Munjice+", kParticles) +
             objects({"stopTekst", "2xTekst", "BrojPrecica"}, kText));
        loadOrCreateProfile(player, preferences, world().random(), world().log());
        setClock(10, 0);
    }

    Venue menu() { return {controller(), progress, Venue::Kind::Menu}; }
    Venue match() { return {controller(), progress, Venue::Kind::Match}; }
    Script& controller() { return *world().find("Main Camera")->tryGet<Script>(); }

    void setClock(int hour, int minute, int day = 5) {
        // Only the day and time vary, the rest being fixed at March 2024. A date that makeDateTime
        // rejects becomes kZeroDate, yet still counts as dated.
        progress.clock.currentDate = makeDateTime(day, 3, 2024, hour, minute).value_or(kZeroDate);
        progress.clock.dated = true;
    }
    std::string text(std::string_view path) { return world().find(path)->text().text; }

    Progress progress;
    // Another name for the profile inside progress, so a change made through either is seen by the
    // venues.
    PlayerInfo& player = progress.player;
};

}  // namespace pelvaro
