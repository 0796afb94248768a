/*
 * Plays the menu through its buttons, the back key, the keyboard and messages from the activity,
 * and checks labels, panels, rewards and adverts. Most tests call openMenu() and then act. Some
 * quit and launch again to see what the preferences carried over. Many checks concern who owns the
 * input, since an open panel, prompt or banner must hold back other buttons and must let go of
 * them again.
 */
#include "menu_fixture.h"

namespace pelvaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Screens = MenuTest;

TEST_F(Screens, ArabicReadsTheSameWhicheverWayThePlayerCameToIt) {
    // Text 4 is "ar4", and reversed once it reads "4ra". A second reversal would give "ar4" again,
    // so these values catch a label that is treated twice as well as one that is missed.
    const auto expectReversedOnce = [this] {
        EXPECT_EQ(text("InvertoryText"), "4ra");
        EXPECT_EQ(text("gamesText"), "0 :6ra");
        EXPECT_EQ(text("optionsText"), "16ra");
        EXPECT_EQ(text("en2"), "15ra");
        EXPECT_EQ(text("moreText"), "49ra");
        EXPECT_EQ(text("Achievements3"), "22ra");
        tap("Achievements3");
        EXPECT_EQ(text("achTextHolder"), "22ra");
        tap("DugmeHelpStop");
        EXPECT_EQ(text("HelpTextHolder"), "9ra");
    };
    preferences.setString("IzabraniJezik", "_ar");
    openMenu();
    expectReversedOnce();

    tap("Dugme skrol Levo");
    EXPECT_EQ(preferences.getString("IzabraniJezik"), "_tur");
    EXPECT_EQ(text("moreText"), "tur50");
    // The pack's labels go away with its button, and must still follow the language.
    const ObjectRef pack = world().find("Inapp Energija2");
    tap("Inapp Energija2");
    EXPECT_FALSE(pack->isActive());
    tap("Dugme skrol Desno");
    // "en2" is a child of the pack and is read by the check that follows.
    pack->setActive(true);
    expectReversedOnce();
}

TEST_F(Screens, LabelsAreLoweredOnceForTheOtherFonts) {
    preferences.setString("IzabraniJezik", "_ko");
    openMenu();
    Object& name = *world().find("PlayerName");
    tap("Dugme skrol Levo");
    EXPECT_FLOAT_EQ(name.localPosition().y, -0.28F);
    EXPECT_EQ(name.text().color, kBlack);
    EXPECT_EQ(name.text().font->name, "other2");
    // The first tap returns to the starting language and the second goes one past it. The label
    // must be back at exactly 0, so the offset may be neither added twice nor left behind.
    for (int i = 0; i < 2; ++i) tap("Dugme skrol Desno");
    EXPECT_FLOAT_EQ(name.localPosition().y, 0);
    EXPECT_EQ(name.text().color, kWhite);
}

TEST_F(Screens, TheBackKeyClosesOnePanelAtATimeAndThenQuits) {
    openMenu();
    tap("Dugme profil");
    tap("Dugme veliko play");
    // The profile is open, and the play button is not one of those it accepts.
    EXPECT_FALSE(modes().waitForCheck) << "the panel admits only its own buttons";
    tap("Inapp dugme");
    tap("buy stop");
    tap("Inapp paket veci");
    EXPECT_EQ(progress.player.stops, 1);
    back();
    EXPECT_FALSE(modes().inAppAktivan || modes().profilAktivan || modes().quitApp);

    back();
    tap("No");
    EXPECT_FALSE(modes().quitApp);
    // The first press asks whether to quit. The second, made while the question is open, confirms
    // it.
    back();
    back();
    stepSeconds(0.4F);
    EXPECT_THAT(activity.calls.back(), ElementsAre("startAction", "Exit"));
}

TEST_F(Screens, TheNameIsCutBetweenCharactersAndNeverLeftBlank) {
    openMenu();
    tap("PlayerName");
    world().keyboard().text = "Ђорђе Петровић";
    world().keyboard().accept();
    step();
    // Eight characters are kept, which are 15 bytes in UTF-8. The cut must not fall inside a
    // two-byte letter.
    EXPECT_EQ(preferences.getString("name"), "Ђорђе Пе");
    EXPECT_EQ(text("PlayerName"), "Ђорђе Пе");

    tap("PlayerName");
    world().keyboard().text = "  ";
    step();
    EXPECT_EQ(text("PlayerName"), "  ") << "the name follows the keyboard while it is open";
    // Accepting a name of nothing but spaces brings back the one saved before.
    world().keyboard().accept();
    step();
    EXPECT_EQ(preferences.getString("name"), "Ђорђе Пе");
    EXPECT_EQ(text("PlayerName"), "Ђорђе Пе");
}

TEST_F(Screens, AnArabicNameIsKeptAsTypedAndDrawnJoinedFromTheRight) {
    openMenu();
    tap("PlayerName");
    world().keyboard().text = "سامي";
    world().keyboard().accept();
    step();
    EXPECT_EQ(preferences.getString("name"), "سامي");
    // The typed letters are seen, alef, meem and yeh. They are drawn as joined forms in reverse
    // order, last letter first. Meem has its initial form because alef does not join to the letter
    // after it.
    EXPECT_EQ(text("PlayerName"), "\uFEF2\uFEE3\uFE8E\uFEB3");
    EXPECT_EQ(text("P4/name"), "\uFEF2\uFEE3\uFE8E\uFEB3");
}

TEST_F(Screens, TheBirdPaysOnceAVisit) {
    openMenu();
    // Eleven taps within one visit bring a single payout.
    for (int i = 0; i < 11; ++i) tap("Gameplay pticica");
    EXPECT_EQ(text("coinsText"), "1001");
}

TEST_F(Screens, TheRecordPlayerRestsOnlyWhenBothSwitchesAreOff) {
    openMenu();
    tap("Dugme muzika");
    EXPECT_TRUE(isPlaying("Meni gramfon", "Gramofon zvuk"));
    tap("Dugme sound");
    EXPECT_FALSE(world().find("Meni gramfon")->animation().isPlaying());

    quitRun();
    // The switches are saved and outlive the run. Sounds of the first run are cleared, so the
    // second has to be silent from its very start.
    audio.played.clear();
    openMenu();
    tap("Dugme profil");
    stepSeconds(5);
    EXPECT_THAT(audio.played, testing::IsEmpty());
    EXPECT_FALSE(world().find("Notice")->particles().isPlaying());
}

TEST_F(Screens, TheAchievementsSlideWithinTheirEnds) {
    openMenu();
    tap("Dugme achievments");
    stepSeconds(1);
    for (int drag = 0; drag < 6; ++drag) {
        // The pointer is used directly, because a drag needs no button in the middle. Each drag
        // makes 30 moves of 40 pixels with a last position of 340, and six of them push well
        // towards the end.
        world().input().pressPointer({1500, 900});
        for (int x = 1500; x > 300; x -= 40) {
            world().input().movePointer({x, 900});
            step();
        }
        release();
    }
    // Time for the slide to run out. The camera must rest within 1 of its end.
    stepSeconds(3);
    EXPECT_NEAR(world().mainCamera()->position().x, 105.5F, 1);
}

TEST_F(Screens, AGiftIsNotLostByLeavingEarlyAndPaysOnce) {
    openMenu();
    // The app is paused before the run ends, as when a player leaves it. The waiting gift has to
    // survive that.
    world().setPaused(true);
    quitRun();
    // The first launch used the default date ending in 10/0. At 13/5 the gift is still closed, and
    // at 13/6 it can be taken.
    launch("5/3/2024/13/5");
    enterMenu();
    EXPECT_FALSE(world().find("Claimholder")->collider().enabled);
    quitRun();

    launch("5/3/2024/13/6");
    enterMenu();
    // The second tap must not pay again, and the saved claim is gone after the first.
    for (int i = 0; i < 2; ++i) {
        tap("Claimholder");
        stepSeconds(5);
    }
    EXPECT_EQ(preferences.getInt("coins"), 1050);
    EXPECT_FALSE(preferences.has("claim"));
}

TEST_F(Screens, TheRatePromptOwnsTheInputUntilItIsAnswered) {
    preferences.setInt("rateNum", 4);
    openMenu();
    back();
    tap("Dugme profil");
    EXPECT_FALSE(modes().quitApp || modes().profilAktivan);
    tap("No2");
    tap("Dugme profil");
    EXPECT_TRUE(modes().profilAktivan);
    // Declining stores no "rate" entry.
    EXPECT_FALSE(preferences.has("rate"));
}

TEST_F(Screens, AFailedProbeStopsTheRoadButASlowOneDoesNot) {
    openMenu();
    // Emptied after the menu has opened. Tapping play with no energy leaves one, and that is
    // saved.
    progress.player.energy = 0;
    tap("Dugme veliko play");
    EXPECT_EQ(preferences.getInt("energy"), 1);
    http.failLast("no route");
    step(3);
    EXPECT_TRUE(modes().aprvoeNoNet);
    back();
    stepSeconds(2);

    tap("Dugme veliko play");
    // Counted while the first request is still open. A second tap must not send another.
    const std::size_t requests = http.urls.size();
    tap("Dugme veliko play");
    EXPECT_EQ(http.urls.size(), requests);
    stepSeconds(1.4F);
    // No answer is given to the request. The match scene still loads after a wait, and a tap on
    // another button in between does not stop it.
    tap("Dugme achievments");
    stepSeconds(2);
    EXPECT_EQ(world().sceneName(), "Play");
}

TEST_F(Screens, ThePrivacyPanelShowsItsDocumentAndHoldsTheTaps) {
    // The link entry appears twice, and the address of the later one is opened. The body is shown
    // with the account's name joined to its end.
    resources.files["privacy_policy.xml"] =
        "<resources><string name='privacy_policy_link_text'><a>https://a.example</a></string>"
        "<string name='privacy_policy_body_text'>Body</string><string name='name_of_account'>Maker</string>"
        "<string name='privacy_policy_link_text'>See <a>https://b.example</a></string></resources>";
    openMenu();
    tap("privacyPolicy");
    EXPECT_EQ(text("body"), "BodyMaker");
    tap("Dugme profil");
    EXPECT_FALSE(modes().profilAktivan || isPlaying("HelpTextHolder", "HelpHolder"));

    world().find("PrivacyPolicyPanel")->sendMessage("GoToSitePrivacyPolicy");
    EXPECT_THAT(browser.opened, ElementsAre("https://b.example"));
    world().find("PrivacyPolicyPanel")->sendMessage("DisablePanel");
    tap("Dugme profil");
    EXPECT_TRUE(modes().profilAktivan);
}

TEST_F(Screens, AFailedLoginCanBeTappedAwayAndAGoodOneCompletesItsTile) {
    openMenu();
    send("ShowNoConnection");
    EXPECT_TRUE(modes().aprvoeNoNet);
    // This tap is spent on closing the notice, so the profile stays shut.
    tap("Dugme profil");
    EXPECT_FALSE(modes().aprvoeNoNet || modes().profilAktivan);

    send("LogedIn");
    EXPECT_EQ(text("Achievements12"), "en35");
    EXPECT_EQ(world().find("Achievements12")->renderer().material.name, "on");
    EXPECT_EQ(preferences.getString("achievements"), "0|0|0|0|0|0|0|0|0|0|0|0|1|0|0|0|0|0");
}

// The link, an empty middle part and the picture's address, divided by the same separator twice.
constexpr const char* kAdvert = "https://a.example/game#!orvinkralj!##!orvinkralj!#https://a.example/picture";

TEST_F(Screens, ABannerWaitsForTheEndOfTheIntroAndLeadsToItsLink) {
    launch();
    // enterMenu() would run to the end of the intro. This loop stops as soon as the menu scene is
    // there, so the advert arrives while the intro still plays.
    tap("Dugme veliko play");
    for (int frame = 0; frame < 200 && world().sceneName() != "Menu"; ++frame) step();
    ASSERT_EQ(world().sceneName(), "Menu");
    send("ShowAd", kAdvert);
    // The picture is ready early, yet the banner must stay away until the intro is over.
    http.answerLast("PNG");
    step(5);
    EXPECT_FALSE(isPlaying("Tabla za baner", "Tabla baner izlazi"));
    stepSeconds(3);
    tap("BANER");
    EXPECT_THAT(browser.opened, Contains("https://a.example/game"));
    stepSeconds(1.4F);
    EXPECT_FALSE(modes().playingAdds);
}

TEST_F(Screens, ABannerThatCannotComeNeverHoldsTheInput) {
    openMenu();
    // An empty message and a link that is not a web address are both turned down at once, before
    // the input is held.
    for (const char* bad : {"", "file:///etc#!orvinkralj!##!orvinkralj!#https://a.example/picture"}) {
        send("ShowAd", bad);
        EXPECT_FALSE(modes().playingAdds);
    }
    send("ShowAd", kAdvert);
    // The reply is not a picture, so the advert is given up and the input is free again.
    http.answerLast("no picture");
    step();
    EXPECT_FALSE(modes().playingAdds);

    send("ShowAd", kAdvert);
    EXPECT_TRUE(modes().playingAdds);
    // No reply comes this time, and the hold has to end by itself.
    stepSeconds(6);
    EXPECT_FALSE(modes().playingAdds);
}

}  // namespace
}  // namespace pelvaro
