/*
 * Shows one hint at a time in a single bubble, with the arrows that belong to it. The clip that
 * brings the bubble in also takes it out, played backwards. `show` can raise the flags that hold
 * up the game, and `release` lowers them; `hide` alone leaves them raised.
 */
#include "turns/stage/hints.h"

#include "content/arabian_script.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr const char* kAppearClip = "Tutorial pojavljuje";
constexpr Vec3 kUsualPlace{0, 0, 6.92F};
constexpr Vec3 kAsideFromCrossroads{-1, 1, 0};

struct Arrow {
    const char* name;
    Hint pointsFor;
    Hint alsoFor;
};
// An arrow with a single hint names it twice. Attacked is not listed, so it turns all four arrows
// off.
constexpr std::array<Arrow, 4> kArrows{{
    {"Tutorial strelica", Hint::Continue, Hint::Continue},
    {"Tutorial strelica2", Hint::Helps, Hint::Traps},
    {"Tutorial strelica3", Hint::Helps, Hint::Traps},
    {"Tutorial strelica4", Hint::Crossroads, Hint::Crossroads},
}};

}  // namespace

Tutorial::Tutorial(World& world) : world_(world), bubble_(world.find("Tutorial text")) {}

void Tutorial::show(Hint hint) {
    showing_ = true;
    if (hint == Hint::Helps || hint == Hint::Traps || hint == Hint::Crossroads) clickOnPower = true;
    if (hint == Hint::Helps) removerTutorijal = true;

    if (hint == Hint::Crossroads) {
        // This moves the bubble from where it stands, while the other hints set a fixed place and
        // so undo the shift.
        bubble_->parent()->translate(kAsideFromCrossroads);
    } else {
        bubble_->parent()->setLocalPosition(kUsualPlace);
    }
    for (const Arrow& arrow : kArrows) {
        world_.find(arrow.name)->renderer().enabled = hint == arrow.pointsFor || hint == arrow.alsoFor;
    }
    // The enum's value is the index, so the texts must keep the order of Hint: Crossroads takes
    // the text at 3.
    setText(world_.find("tutorialplayTekst")->text(), tutorijali.at(static_cast<std::size_t>(hint)));
    bubble_->animation().stop();
    bubble_->animation().playForwards(kAppearClip);
}

void Tutorial::hide() {
    if (!showing_) return;
    showing_ = false;
    bubble_->animation().stop();
    bubble_->animation().playBackwards(kAppearClip);
}

void Tutorial::release() {
    if (clickOnPower) hide();
    clickOnPower = false;
    removerTutorijal = false;
}

}  // namespace pelvaro
