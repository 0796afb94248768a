/*
 * Shrinks one button at a time, and keeps that button and its former scale between press and
 * release.
 */
#include "progress/press_feedback.h"

#include "platform/runtime.h"

namespace pelvaro {

void PressFeedback::press(Object& button) {
    // Pressing the same button twice would otherwise save the shrunken scale as its own: 0.8 would
    // become 0.64.
    release();
    pressed_ = button;
    scaleSave_ = button.localScale();
    button.setLocalScale(scaleSave_ * style_.shrink);
    if (ParticleSystem* particles = sparkle()) particles->stop();
}

void PressFeedback::release() {
    if (!pressed_) return;
    // A clip that has scaled the button meanwhile knows better.
    if (pressed_->localScale() == scaleSave_ * style_.shrink) pressed_->setLocalScale(scaleSave_);
    if (ParticleSystem* particles = sparkle()) particles->play();
    pressed_ = {};
}

ParticleSystem* PressFeedback::sparkle() const {
    // Reads pressed_, so press sets it before calling this and release clears it only afterwards.
    if (!style_.pausesSparkle || pressed_->childCount() != 1) return nullptr;
    return pressed_->child(0)->tryGet<ParticleSystem>();
}

}  // namespace pelvaro
