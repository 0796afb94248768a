#include "menu/menu_setup.h"

#include "menu/gift_box.h"
#include "menu/language_arrows.h"
#include "platform/runtime.h"
#include "progress/energy_clock.h"
#include "progress/profile_panel.h"
#include "progress/record_player.h"
#include "services/android_extension.h"

namespace pelvaro {
namespace {

void loadProgress(const Venue& venue) {
    Progress& progress = venue.progress;
    World& world = venue.world;
    if (!progress.language.isKnown()) progress.language.choose(kEnglish);
    // After a match, the counters in memory are newer than the stored ones.
    if (!progress.achievments.isLoaded()) progress.achievments.load(venue.preferences, world.log());
    progress.achievments.store(venue.preferences);
    if (loadOrCreateProfile(venue.player, venue.preferences, world.random(), world.log()))
        world.log().info("erpush");

    CheckForGiftsAndEnergy(venue);
    venue.controller.start(menuEnergyTimer(venue));
    progress.topPlayers.update(world, venue.player.level);
    venue.preferences.save();
}

// One picture for every second level.
void showLevelPictures(const Venue& venue) {
    for (int picture = 1; picture <= 4 && 2 * picture <= venue.player.level; ++picture) {
        venue.find("Slika" + std::to_string(picture))->renderer().enabled = true;
    }
}

// On the first visit, the end of the planet's intro brings it in.
void showPlayButtonAgain(const Menu& menu) {
    const ObjectRef button = menu.venue.find("Dugme veliko play");
    if (menu.history.gotovoUcitavanje && !button->renderer().enabled) {
        button->animation().playForwards("VelikoPlayDugme");
    }
}

void Musicsettings(const Venue& venue) {
    venue.progress.switches.load(venue.preferences);
    const RecordPlayer recordPlayer(venue);
    recordPlayer.showButtons();
    recordPlayer.showState();
}

void startMusic(const Venue& venue) {
    const ObjectRef music = venue.find("menuMusic");
    if (music->audio().volume() == 0) music->animation().playBackwards("SoundAnim");
    RecordPlayer(venue).showButtons();
    venue.controller.callAfter(4, "Musicsettings", [venue] { Musicsettings(venue); });
}

}  // namespace

void createMenu(Menu& menu) {
    const Venue& venue = menu.venue;
    ++menu.history.rater;
    loadProgress(venue);

    menu.texts.setTexts();
    menu.texts.layout.applyOpeningFonts();
    venue.showCoins();
    fillRankingBoard(venue);
    showLanguageFlag(venue);
    showLevelPictures(venue);
    if (venue.player.unlimitedEnergy) venue.find("Inapp Energija2")->setActive(false);
    // A name that came from the social network cannot be edited.
    venue.find("PlayerName")->collider().enabled = venue.player.fBookId.empty();

    callActivity(venue.world, "chartboostOpali");
    venue.world.log().info("chartboostOpali...");
}

void startMenu(Menu& menu) {
    const Venue& venue = menu.venue;
    menu.modes.menuClickable = true;
    showPlayButtonAgain(menu);
    venue.world.releaseUnusedAssets();
    startMusic(venue);

    const ObjectRef stars = venue.find("Zvezdice3333");
    stars->particles().stop();
    stars->renderer().enabled = false;
    venue.find("Intro/Camera")->camera().enabled = true;

    // The profile's captions stay as the text table set them at creation, in the player's language: a fixed
    // English word over the inventory would leave one caption untranslated.
    parkProfilePanel(venue);
    showItemCounts(venue);
    showEnergyOrMax(venue);
}

}  // namespace pelvaro
