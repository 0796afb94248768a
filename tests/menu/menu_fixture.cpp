/*
 * Builds the opening scene, the menu and an empty match scene as markup, and supplies the
 * operations that menu tests share. Small functions each return a piece of a scene, and launch()
 * loads them together. The constructor registers the scripts and fills in the resource files
 * before that. A tap brings a button in front of the camera, presses the middle of the screen for
 * a frame, and puts the button back after the release.
 */
#include "menu_fixture.h"

#include "menu/scripts.h"
#include "progress/scripts.h"
#include "support/bare_scene.h"

namespace pelvaro {
namespace {

using namespace bare;

constexpr Vec2 kMiddle{kScreenWidth / 2, kScreenHeight / 2};

std::string script(const std::string& type) { return "<script type='" + type + "'/>"; }

// Its place is far from every button.
std::string camera(const std::string& inside) {
    // Each scene made here gets its input object and its main camera from this function. press()
    // places buttons relative to that camera, so a scene without it could not be tapped.
    return object("Input", script("Input")) +
           "<object name='Main Camera' at='97 197 -60'><camera size='5.4' main='true'/>" + inside +
           "</object>";
}

// The clips' events call the loading script by method name, and so they drive the changes of
// scene. The times matter to the callers: the last intro event is at 1 second and launch() steps
// 1.1, while the trips to the match and back act half a second into their clips.
std::string planet() {
    const std::string shadow = object("Senka kola", kSprite);
    return object("PLANETA", object("Intro", script("LoadMenu") + R"(
        <animation>
          <clip name='Intro' length='1'>
            <event time='0.1' call='LoadMenuFunction'/>
            <event time='0.15' call='LoadPauseToLoad'/>
            <event time='1' call='LoadMenuFunction2'/>
          </clip>
          <clip name='ZoomPlanet' length='1'><event time='0.5' call='LoadPlayFunction'/></clip>
          <clip name='Vraca se u meni' length='1'><event time='0.5' call='LoadMenuFunction3'/></clip>
          <clip name='Achievements ide' length='1'/>
        </animation>)" + object("Camera", "<camera fov='40'/>") +
                                                 objects({"Avionce", "Brodic", "Senka avion"}, kSprite) +
                                                 objects({"Kolca", "Kolca2"}, kSprite + shadow)));
}

// The flags come from the list of language codes. The same list gives labels() a sprite for each
// code and the constructor a text file for each, so the three stay in step.
std::string firstScene() {
    std::string flags;
    for (const std::string_view code : kLanguageCodes) {
        flags += object(std::string(code),
                        "<animation><clip name='JezikPrvi' length='4' loop='true'/></animation>");
    }
    return camera(clips({"IntroToMenu"})) + planet() + object("bridge", script("KorvasinCMS")) +
           object("Jezici", script("JeziciAnimacije") + flags) +
           objects({"Dugme veliko play", "Dugme skrolDesno", "Dugme skrolLevo"}, kButton) +
           object("ScrollZone", "<collider size='15 1'/>") +
           objects({"Intro astronaut", "zastava drska", "Meni logo"}, clips({"move"}));
}

// Objects whose text follows the language. The pack's three labels are children of its button and
// go inactive together with it. A tile's label lies two levels down, below its sparkle, and text()
// still reaches it by looking in the children.
std::string labels() {
    std::string all =
        objects({"InvertoryText", "LevelText", "gamesText", "questionsText", "optionsText", "language",
                 "login", "login2", "rateText", "moreText", "levelText22"},
                kTranslatedText) +
        object("privacyPolicyText", kText) + object("PlayerName", kText + "<collider size='1 1'/>") +
        object("Inapp Energija2", kButton + objects({"removeText", "en1", "en2"}, kTranslatedText)) +
        objects({"HelpTextHolder", "achTextHolder"}, clips({"HelpHolder"}) + kTranslatedText);
    const std::string tile = kButton + object("sparkle", kParticles + object("label", kTranslatedText));
    // Tiles are numbered from 0, so "Achievements12" is the thirteenth, which matches the
    // thirteenth field of the saved achievements.
    for (int index = 0; index < kAchievementTiles; ++index)
        all += object("Achievements" + std::to_string(index), tile);
    for (const std::string_view code : kLanguageCodes) all += object(std::string(code), kSprite);
    return all;
}

// The privacy script names its parts in attributes, and those names have to match the objects
// placed inside the panel. "body" serves both as the text and as the content holder.
std::string panels() {
    return object("Meni profil", clips({"Meni profil se otvara", "Meni profil se zatvara", "leaderBoard"})) +
           objects({"RateApp", "Disconect ikone"}, clips({"LogOff"})) +
           object("nointernet", clips({"NoConnection"})) + object("Loading", clips({"Loading start 1"})) +
           object("Tabla za baner", clips({"Tabla baner izlazi"})) +
           object("facenotif", clips({"open"}) + "<animator flag='IsOpen' clip='open'/>") +
           object("PrivacyPolicyPanel",
                  "<canvasGroup/><script type='PrivacyPolicyLoader' privacyPanel='PrivacyPolicyPanel' "
                  "privacyPolicyTitleText='title' privacyPolicyText='body' privacyPolicyLink='link' "
                  "privacyPolicyEmail='email' contentHolder='body'/>" +
                      objects({"title", "body", "link", "email"}, kText));
}

// The fonts "other" and "other2" and the materials "on" and "off" are referred to here by name and
// declared in definitions(). Renaming one means changing both places.
std::string menuScene() {
    const std::string sparkle = object("sparkle", kParticles);
    return camera(clips({"Meni kamera achievements ka"}) +
                  "<script type='MenuScript' defaultFont='label' otherFont='other' otherFont2='other2' "
                  "matOn='on' matOff='off'/>") +
           sharedObjects() + labels() + panels() +
           objects(
               {"Dugme profil", "Dugme achievments", "Dugme skrol Levo", "Dugme skrol Desno", "Dugme muzika",
                "Dugme sound", "DugmeHelpStop", "Yes", "No", "No2", "No3", "BANER", "privacyPolicy"},
               kButton) +
           objects({"Dugme muzika2", "Dugme muzika ne", "Dugme sound2", "Dugme sound ne", "ExpBar", "barr",
                    "Plane20Net", "loadingPicture"},
                   kSprite) +
           objects({"IzabraniJezik", "IzabraniJezik2", "poklon1"},
                   kSprite + clips({"move", "Poklon izabran"})) +
           objects({"Notice", "Zvezdice3333"}, kParticles) + object("Inapp dugme", kButton + sparkle) +
           object("Dugme veliko play", kButton + clips({"VelikoPlayDugme"}) + sparkle) +
           object("Claimholder", "<collider size='1 1' enabled='false'/>" + clips({"claim"})) +
           object("Gameplay pticica", kButton + clips({"Pticica skok"})) +
           object("Meni gramfon", clips({"Gramofon muzika", "Gramofon zvuk"})) +
           object("Meni logo", clips({"Logo nestaje"})) + object("menu interface", clips({"leave"})) +
           object("gallery") +
           object("Karakter telo", clips({"Karakter idle 1", "Dolaze kolica", "Karakter achievements ide"}));
}

// Everything that exists beside the first scene: fonts, materials, prefabs and the two scenes that
// can be loaded later. The match scene holds only the input object and a camera, which is enough
// to see that it was reached. Every sound uses the one name "beep", whose files the constructor
// supplies empty.
std::string definitions() {
    const std::string sounds = objects({"menuMusic", "clickSound", "chooseFlag", "startGame", "PlayDugme",
                                        "coinsZvuk", "openProfile", "closeProfile", "KarakterAchievemntsKa"},
                                       "<audio sound='beep'/>");
    return "<font name='other'/><font name='other2'/><material name='on'/><material name='off'/>"
           "<prefab name='OfferWall'>" +
           object("OfferWall") + "</prefab><prefab name='SoundsHolder'>" + object("SoundsHolder", sounds) +
           "</prefab><scene name='Menu'>" + menuScene() + "</scene><scene name='Play'>" + camera("") +
           "</scene>";
}

}  // namespace

// Scripts are registered once, with the fixture's own state. quitRun() therefore assigns new
// values to the same members and registers nothing again.
MenuTest::MenuTest() {
    registerProgressScripts(scripts, progress);
    registerServiceScripts(scripts, progress, services);
    registerMenuScripts(scripts, progress, services.input, history);
    resources.files["sounds/beep.wav"] = resources.files["sounds/beep.ogg"] = "";
    resources.files["XMLs/NameList.xml"] = kNameList;
    // A document with nothing in it. A test that needs text replaces it before opening the menu.
    resources.files["privacy_policy.xml"] = "<resources><string/></resources>";
    for (const std::string_view code : kLanguageCodes) {
        // substr(1) drops the underscore from the code, so "_en" fills its file with texts such as
        // "en16".
        resources.files["XMLs/pelvaro" + std::string(code) + "/Tekst za Geografiju.xml"] =
            numberedTexts(std::string(code.substr(1)));
    }
}

void MenuTest::launch(const std::string& date) {
    load(firstScene(), definitions(), "Intro");
    // Loading the scene sends the request, so the answer can only follow it. The step afterwards
    // carries the intro clip past its last event.
    http.answerLast(date);
    stepSeconds(1.1F);
}

void MenuTest::enterMenu() {
    tap("Dugme veliko play");
    // Steps until the menu reports that its loading is done, at most 200 frames, so a menu that
    // never gets there ends in a failed assertion and not in an endless loop.
    for (int frame = 0; frame < 200 && !history.gotovoUcitavanje; ++frame) step();
    ASSERT_EQ(world().sceneName(), "Menu");
}

void MenuTest::quitRun() {
    // The scene goes first, while the state that its scripts use is still in place. In the other
    // order, whatever they did on leaving would land in the fresh values.
    unload();
    progress = {};
    services = {};
    history = {};
}

void MenuTest::press(std::string_view button) {
    // Only one button is remembered. A second press before release() would forget where the first
    // one belongs.
    pressed_ = world().find(button);
    pressedFrom_ = pressed_->position();
    pressed_->setPosition(world().mainCamera()->position() + Vec3(0, 0, 10));
    world().input().pressPointer(kMiddle);
    step();
}

void MenuTest::release() {
    world().input().releasePointer();
    // The frame of the release has to run while the button is still under the pointer. Only then
    // may it go back to its place.
    step();
    // The reference can be empty, for instance when no button was pressed before, and then there
    // is nothing to put back.
    if (pressed_) pressed_->setPosition(pressedFrom_);
}

void MenuTest::send(const std::string& method, const std::string& text) {
    postMessage(inbox, "Main Camera", method, text);
    // The posted message waits in the inbox, so a frame is run for it to take effect before the
    // caller checks anything.
    step();
}

}  // namespace pelvaro
