/*
 * Brings the match's buttons and ranking column in and out. Each class remembers in `in_` whether
 * its part is on screen, so that leaving twice plays nothing the second time. Refusing taps is
 * separate: it switches off a collider and leaves the part in view, until the next comeIn switches
 * it on again.
 */
#include "turns/stage/hud.h"

#include "platform/runtime.h"

namespace pelvaro {
namespace {

constexpr const char* kContinueClip = "VelikoPlayDugme";

}  // namespace

void setPresent(Object& object, bool present) {
    object.renderer().enabled = present;
    object.collider().enabled = present;
}

void enableAndPlay(Object& object, const char* clip) {
    // The component may have been switched off, so it is enabled before the clip is asked for.
    object.animation().enabled = true;
    object.animation().playForwards(clip);
}

ContinueButton::ContinueButton(World& world) : button_(world.find(kName)) {}

void ContinueButton::comeIn() {
    in_ = true;
    setPresent(true);
    button_->animation().playForwards(kContinueClip);
}

void ContinueButton::leave(float rate) {
    if (in_) button_->animation().playBackwards(kContinueClip, rate);
    in_ = false;
}

// Coming and leaving share one clip, so this covers both.
bool ContinueButton::isMoving() const { return button_->animation().isPlaying(kContinueClip); }

// The qualifier is needed, because the member's name hides the free function.
void ContinueButton::setPresent(bool present) const { pelvaro::setPresent(*button_, present); }

void ContinueButton::refuseTaps() const { button_->collider().enabled = false; }

PauseButton::PauseButton(World& world)
    : button_(world.find("Dugme pauza")), face_(world.find("Dugme profil2")) {}

void PauseButton::comeIn() {
    if (!std::exchange(in_, true)) enableAndPlay(*button_->parent(), "dugmePauza");
    // Stands outside the test, since a button that never left may still be refusing taps.
    face_->collider().enabled = true;
}

void PauseButton::leave() {
    if (std::exchange(in_, false)) enableAndPlay(*button_->parent(), "dugmePauzaOdlazi");
}

void PauseButton::refuseTaps() const { face_->collider().enabled = false; }

RankingColumn::RankingColumn(World& world) : column_(world.find("Dugmici pozicija igraca")) {}

void RankingColumn::comeIn() {
    if (!std::exchange(in_, true)) enableAndPlay(*column_, "igracianim");
}

void RankingColumn::leave() {
    if (std::exchange(in_, false)) enableAndPlay(*column_, "igracianimOdlaze");
}

}  // namespace pelvaro
