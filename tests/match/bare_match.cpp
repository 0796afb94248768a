/*
 * Builds the smallest scene in which a match can run, and gives the tests ways to play it. The
 * constructor registers the scripts and fills the resources and the profile, a test may then
 * change these, and load() puts the scene together and runs its first frame. From there the test
 * alternates between running the world until something holds and tapping buttons. Buttons wait far
 * outside the view, and a tap brings one to the middle of the screen for a moment, so layout and
 * overlap play no part. The destructor fails the test for faults other than missing things.
 */
#include "bare_match.h"

#include "content/question.h"
#include "content/xml_resource.h"
#include "match/scripts.h"
#include "progress/scripts.h"

namespace pelvaro {
namespace {

// A route frame is a tenth of a unit along x. Shortcut n runs beside the road, at a height of 10 n.
constexpr const char* kTemplates = R"(
<mesh name="any" size="1 1"/>
<material name="on"/><material name="off"/>
<template name="button"><object name="${name}" at="50 50 0"><sprite/><collider size="1 1"/><slot/></object></template>
<template name="power">
  <use template="button" name="${name}">
    <object name="label"><text/></object><object name="Bljesak kruzni"><particles/></object>
  </use>
</template>
<template name="slot"><object name="slot ${name}"><use template="button" name="odgovor"/></object></template>
<template name="trigger" at="">
  <object name="${name}" at="${at}"><collider size="0.1 1 1" trigger="true"/></object>
</template>
<template name="shortcut" from="" to="">
  <clip name="${name}"><track drives="position" ease="linear">0: ${from}; 1: ${to}</track></clip>
</template>
<template name="racer" marker="">
  <object name="Nosi animaciju Putanje${name}" at="0 0 -500">
    <animation>
      <use template="shortcut" name="Animacija Putanje" from="0 0 -500" to="408 0 -500"/>
      <use template="shortcut" name="Precica1" from="0 10 -500" to="21.6 10 -500"/>
      <use template="shortcut" name="Precica2" from="0 20 -500" to="31.5 20 -500"/>
      <use template="shortcut" name="Precica3" from="0 30 -500" to="52.8 30 -500"/>
      <use template="shortcut" name="Precica4" from="0 40 -500" to="11 40 -500"/>
    </animation>
    <object name="vehicle">
      <body slack="0.5"/><script type="AuticScript" auto="any" avion="any" voz="any" brod="any"/>
    </object>
  </object>
  <object name="${marker}">
    <animation>
      <clip name="2 ide gore"/><clip name="3 ide gore"/><clip name="4 ide gore"/>
      <clip name="1 ide dole"/><clip name="2 ide dole"/><clip name="3 ide dole"/>
    </animation>
    <object name="slow"><sprite visible="false"/></object>
    <object name="stop"><sprite visible="false"/></object>
    <object name="speed"><sprite visible="false"/></object>
  </object>
</template>)";

// Positions are a tenth of the frames that the tests use: Precica1 at x = 55 is met at frame 550,
// Casino at 1200 and Precica4 at 3280. The triggers share the depth of the racers, and each
// EndPrecica lies at the height of its shortcut, 0.4 units before that clip ends, so that it is
// met before the clip runs out.
constexpr const char* kBoard = R"(
<use template="racer" name="" marker="Plane11"/><use template="racer" name="2" marker="Plane64"/>
<use template="racer" name="3" marker="Plane65"/><use template="racer" name="4" marker="Plane66"/>
<object name="triggers" at="0 0 -500">
  <use template="trigger" name="Precica1" at="55 0"/><use template="trigger" name="EndPrecica" at="21.2 10"/>
  <use template="trigger" name="Precica2" at="139 0"/><use template="trigger" name="EndPrecica" at="31.1 20"/>
  <use template="trigger" name="Precica3" at="199 0"/><use template="trigger" name="EndPrecica" at="52.4 30"/>
  <use template="trigger" name="Precica4" at="328 0"/><use template="trigger" name="EndPrecica" at="10.6 40"/>
  <use template="trigger" name="Casino" at="120 0"/><use template="trigger" name="Kraj" at="407 0"/>
</object>
<object name="Intro"><animation><clip name="Vraca se u meni" length="99"/></animation></object>
<object name="par1"><script type="CameraScript" follow="par1" zoomToWhere="par1"/></object>)";

// The lengths of the clips matter where the rules wait for one to finish. The clip of the big play
// button keeps its collider off for the first tenth of a second, and a tap in that time finds
// nothing.
constexpr const char* kInterface = R"(
<object name="input"><script type="Input"/></object>
<object name="Main Camera" at="0 0 -60">
  <camera size="5.4"/><script type="XMLParser"/>
  <script type="Manager" powerOn="on" powerOff="off" PitanjaFont="label" otherFont="label"
          stop="any" speed="any" slow="any" token="any" remov="any" shortcut="any"/>
  <object name="Odgovor">
    <use template="slot" name="1"/><use template="slot" name="2"/>
    <use template="slot" name="3"/><use template="slot" name="4"/>
  </object>
</object>
<object name="TimerText"><text/></object>
<object name="LevelText"><text/></object>
<object name="expText"><text/></object>
<object name="Karakter telo">
  <animation>
    <clip name="Karakter idle 1" length="2"/><clip name="Karakter razmislja" length="1"/>
    <clip name="Karakter srecan kratko" length="0.5"/><clip name="Karakter Srecan" length="0.5"/>
    <clip name="Karakter zbunjen loop" length="1.6"/><clip name="Karakter za play dugme" length="1"/>
    <clip name="Karakter idle trenutak" length="2"/><clip name="Karakter ceka igrace" length="5"/>
    <clip name="Karakter tapse" length="1.2"/><clip name="Bacio turbo" length="2.4"/>
    <clip name="Karakter uzima energiju" length="0.9"/><clip name="Karakter pauza" loop="true"/>
  </animation>
</object>
<object name="Gameplay torba">
  <use template="power" name="Dugme pomoc 2x"/><use template="power" name="Dugme pomoc pitanje"/>
  <use template="power" name="Dugme Slow"/><use template="power" name="Dugme stop"/>
</object>
<use template="button" name="Dugme veliko play">
  <animation><clip name="VelikoPlayDugme" length="0.6"><track drives="collider">0: off; 0.1: on</track></clip></animation>
</use>
<object name="crossroads" at="50 50 0"><use template="button" name="Odbaci"/><use template="button" name="Prihvati"/></object>)";

// Buttons that need no children or clips of their own. Some are tapped by the tests, such as the
// wheel and the way back from the shop.
std::string buttons() {
    std::string objects;
    for (const char* name : {"Dugme profil2", "Dugme back profil", "Dugme main", "Yes", "No", "Dugme shop",
                             "Inapp dugme", "Dugme back inapp", "Inapp Energija", "Plane75", "buy energy2",
                             "Wheel Centar", "Aparat back", "dontShare", "poklon1"}) {
        objects += "<use template='button' name='" + std::string(name) + "'/>";
    }
    return objects;
}

// Repeats one entry, so listOf(2, "x") gives a list with two entries that both hold x. Which of
// them a random draw picks then makes no difference.
std::string listOf(int count, const std::string& entry) {
    std::string list = "<list>";
    for (int i = 0; i < count; ++i) list += "<entry>" + entry + "</entry>";
    return list + "</list>";
}

// Goes by the wording of the fault, so a fault phrased in another way fails the test even if it is
// about something missing.
bool isAboutSomethingMissing(const std::string& fault) {
    return fault.starts_with("no ") || contains(fault, " has no ");
}

}  // namespace

BareMatch::BareMatch() {
    // The scripts have to be registered before load(), since the scene names them by type. The
    // world is the last member of the fixture and so is destroyed first, while the progress,
    // services and race handed over here still exist.
    registerProgressScripts(test.scripts, progress);
    registerServiceScripts(test.scripts, progress, services);
    registerMatchScripts(test.scripts, progress, services, race);

    auto& files = test.resources.files;
    files["XMLs/NameList.xml"] = listOf(9, "Ana");
    files[languageResource(kEnglish, "Tekst za Geografiju") + ".xml"] = listOf(51, "text");
    for (const Difficulty difficulty : kDifficulties) {
        for (const QuestionCategory category : kQuestionCategories) {
            // Field 1 is the question, field 2 the right answer and fields 3 to 5 the wrong ones.
            // Both entries are alike, so each question reads the same whichever is drawn.
            files[questionFile(kEnglish, difficulty, category) + ".xml"] =
                listOf(2, "<f>1</f><f>Where?</f><f>Here</f><f>A</f><f>B</f><f>C</f><f>picture</f>");
        }
    }
    player.energy = kFullEnergy;
    // Marks the tutorial, the first game and the casino as already seen, so that they do not
    // interrupt a match. A test that is about one of them removes its mark before load().
    for (const char* seen : {"Tutorial", "FirstGame", "kazino"}) test.preferences.setInt(seen, 1);
}

// Runs after the body of the test, and a failure added here still counts for that test.
BareMatch::~BareMatch() {
    for (const std::string& fault : test.takeFaults()) {
        if (!isAboutSomethingMissing(fault)) ADD_FAILURE() << fault;
    }
}

void BareMatch::load() {
    test.load(kInterface + buttons() + kBoard, kTemplates, "Play");
    // The first frame lets the scripts start, so that a test finds the match set up when load()
    // returns.
    test.step();
}

// Looks the manager up on each call, because load() builds a new scene. Call it only after load(),
// since nothing here checks that the camera or its manager exists.
Match& BareMatch::match() { return test.world().find("Main Camera")->tryGet<Manager>()->match(); }

bool BareMatch::runUntil(const std::function<bool()>& condition) {
    // The condition is tried before the first step, so one that already holds costs no frame. It
    // is called once more for the result, so a condition with side effects must bear two calls in
    // the same frame.
    for (int frame = 0; frame < 60 * kFramesPerSecond && !condition(); ++frame) test.step();
    return condition();
}

bool BareMatch::runToQuestion() {
    // Returns at once while a question is still open, so settle that one before waiting for the
    // next.
    return runUntil([this] { return match().question.isOpen(); });
}

bool BareMatch::runToContinue() {
    // The button must have come to rest as well, so that tapContinue() can follow directly.
    return runUntil([this] { return match().round.waitForContinue && !match().continueButton.isMoving(); });
}

void BareMatch::tap(const std::string& path) {
    const ObjectRef button = test.world().find(path);
    const Vec3 home = button->position();
    // The camera looks at the origin, so this puts the button under the middle of the screen. Its
    // old place is restored afterwards, or it would cover the next button to be tapped.
    button->setPosition({0, 0, 0});
    test.tap({kScreenWidth / 2, kScreenHeight / 2});
    button->setPosition(home);
}

void BareMatch::tapAcross(const std::string& pressed, const std::string& released) {
    // The pointer stays in the middle and the objects change places under it. The single step
    // handles the press or the release that was queued just before, while the named object is
    // there.
    const auto pointAt = [this](const std::string& path) {
        const ObjectRef button = test.world().find(path);
        const Vec3 home = button->position();
        button->setPosition({0, 0, 0});
        test.step();
        button->setPosition(home);
    };
    test.world().input().pressPointer({kScreenWidth / 2, kScreenHeight / 2});
    pointAt(pressed);
    test.world().input().releasePointer();
    pointAt(released);
}

// Slots count from 0 but their objects from 1: slot 0 is "slot 1/odgovor".
void BareMatch::tapSlot(int slot) { tap("slot " + std::to_string(slot + 1) + "/odgovor"); }

void BareMatch::place(int racer, float frame) {
    // Sets the clip to a fraction of its length, so the racer jumps there without crossing the
    // triggers between. Frame 450 is x = 45, ten units short of Precica1.
    match().racers.at(racer).carrier()->animation().hold(kMainRoute, frame / kMainRouteFrames);
    test.step(2);
}

}  // namespace pelvaro
