/*
 * Turns the match camera's rig in one of two ways, chosen by followPlayer. While it is set,
 * onLateFrame eases the rig toward the rotation of a helper object, which FollowScript keeps aimed
 * at a target; otherwise onFrame turns the rig by the pointer's drag. Targets reach the helper as
 * a RecivMsg message. One that stands at the origin sends the helper back to its default, so
 * lookAtHuman moves zoomToWhere there before it sends it.
 */
#include "turns/camera_script.h"

#include <algorithm>

#include "platform/runtime.h"
#include "services/input.h"

namespace pelvaro {
namespace {

constexpr Vec3 defView{0, 0, 9.62F};  // the dolly's place
// Whole screen heights to the width, as the drag was tuned; at least 1, so that a tall screen cannot divide
// by 0.
constexpr float aspectRatio = std::max(1, kScreenWidth / kScreenHeight);

// Each for one frame.
constexpr float kDollyEase = 0.2F;
constexpr float kTurnEase = 0.12F;
// Lets a released drag coast: after a last held frame of 20 pixels, which turns the rig 1 degree,
// come 0.9, 0.81 and so on, about 9 degrees more in all.
constexpr float kInertia = 0.9F;

constexpr float kPixelsPerDegree = 20;
constexpr float kHighestPitch = 65;
constexpr float kLowestPitch = 310;

void levelOut(Object& rig) {
    const Vec3 angles = rig.eulerAngles();
    rig.setEulerAngles({angles.x, angles.y, 0});
}

}  // namespace

CameraScript::CameraScript(Object& object, const ScriptSettings& settings, const InputShim& input)
    : Script(object),
      input_(input),
      follow(settings.object("follow")),
      zoomToWhere(settings.object("zoomToWhere")) {
    expose("funk2", [this] { followPlayer = true; });
}

void CameraScript::onStart() { start("WaitForPlayers2", WaitForPlayers2()); }

// Takes over the view once the planet has finished its zoom from the menu.
Sequence CameraScript::WaitForPlayers2() {
    const ObjectRef planet = world().find("Intro");
    // Waits a frame before the first test, so that an animation which only starts in this frame is
    // not taken for finished.
    do {
        co_await nextFrame();
    } while (planet->animation().isPlaying());

    world().timeScale = 1;
    Camera& camera = object().child(0)->child(0)->camera();
    camera.isMain = true;
    camera.enabled = true;
    planet->child("Camera")->camera().enabled = false;
    world().find("Plavo nebo")->renderer().enabled = false;
    co_await seconds(0.2);

    world().find("Main Camera")->sendMessage("WaitForPlayers", {}, Receiver::Required);
    world().find("loadingPicture")->renderer().enabled = false;
}

void CameraScript::onFrame() {
    if (deselectOnClick && input_.GetMouseButtonDown(0)) {
        // The same press goes on to readDrag below, which zeroes the force and notes the pointer,
        // so the drag begins without a jump.
        deselectOnClick = false;
        followPlayer = false;
        lookAtHuman();
    }
    if (followPlayer) return;
    readDrag();
    turnByDrag();
}

void CameraScript::onLateFrame() {
    if (!followPlayer) return;
    const ObjectRef dolly = object().child(0);
    // Covers a fifth of the remaining distance each frame, so about 11% of it is left after ten.
    dolly->setLocalPosition(glm::mix(dolly->localPosition(), defView, kDollyEase));
    object().setRotation(glm::slerp(object().rotation(), follow->rotation(), kTurnEase));
}

void CameraScript::FollowPlayerYes() {
    followPlayer = true;
    lookAtHuman();
}

void CameraScript::LookAtEnd() {
    followPlayer = true;
    lookAt(world().find("Kraj"));
}

void CameraScript::FollowSomePlayer(ObjectRef target) {
    followPlayer = true;
    deselectOnClick = true;
    lookAt(target);
}

void CameraScript::lookAt(ObjectRef target) { follow->sendMessage("RecivMsg", target, Receiver::Required); }

void CameraScript::lookAtHuman() {
    zoomToWhere->setPosition(Vec3(0));
    lookAt(zoomToWhere);
}

void CameraScript::readDrag() {
    const Vec2 pointer(input_.mousePosition);
    if (input_.GetMouseButtonDown(0)) {
        force_ = Vec2(0);
        lastPointer_ = pointer;
    } else if (input_.GetMouseButton(0)) {
        // A pointer held still gives 0 and stops the rig. With no button down the last force
        // stays, and fades in turnByDrag.
        force_ = (lastPointer_ - pointer) / aspectRatio;
        lastPointer_ = pointer;
    }
}

void CameraScript::turnByDrag() {
    const float pitch = object().eulerAngles().x;
    // Stops only the push further out, so that a rig past a limit can be dragged back. At pitch 70
    // a negative force_.y is dropped; at 305, which is 55 degrees below level, a positive one is.
    const bool tooHigh = pitch > kHighestPitch && pitch < 90 && force_.y < 0;
    const bool tooLow = pitch >= 90 && pitch < kLowestPitch && force_.y > 0;
    if (tooHigh || tooLow) force_.y = 0;

    levelOut(object());
    object().rotate({-force_.y / kPixelsPerDegree, -force_.x / kPixelsPerDegree, 0});
    levelOut(object());
    force_ *= kInertia;
}

FollowScript::FollowScript(Object& object) : Script(object) {
    expose("RecivMsg", [this](ObjectRef zoomTo) { RecivMsg(zoomTo); });
}

void FollowScript::onStart() { plejer = world().find("Nosi animaciju Putanje")->child(0); }

void FollowScript::onFrame() { object().lookAt((zooming ? zoom : plejer)->position()); }

void FollowScript::RecivMsg(ObjectRef zoomTo) {
    // Judged once, on arrival, so a target may move afterwards. With none, zoom keeps its old
    // value but is not read.
    zooming = zoomTo->position() != Vec3(0);
    if (zooming) zoom = zoomTo;
}

}  // namespace pelvaro
