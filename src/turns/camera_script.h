#pragma once

#include "platform/base/maths.h"
#include "platform/scene/script_registry.h"

namespace pelvaro {

class InputShim;

// The rig that turns the match camera around the globe. It either follows a target, or is dragged.
class CameraScript : public Script {
public:
    CameraScript(Object& object, const ScriptSettings& settings, const InputShim& input);

    void onStart() override;
    void onFrame() override;
    void onLateFrame() override;

    void FollowPlayerYes();
    void FollowPlayerNo() { followPlayer = false; }
    void LookAtEnd();
    // Until the next press.
    void FollowSomePlayer(ObjectRef target);

private:
    Sequence WaitForPlayers2();
    void lookAt(ObjectRef target);
    void lookAtHuman();
    void readDrag();
    void turnByDrag();

    const InputShim& input_;
    ObjectRef follow;       // the helper that looks at the target
    ObjectRef zoomToWhere;  // handed to the helper, at the origin, to mean no target
    bool followPlayer = true;
    bool deselectOnClick = false;
    Vec2 force_{0};  // of the drag, in pixels a frame
    Vec2 lastPointer_{0};
};

// Keeps looking at the human's vehicle, or at a target that it was handed.
class FollowScript : public Script {
public:
    explicit FollowScript(Object& object);

    void onStart() override;
    void onFrame() override;

private:
    // A target at the origin is none.
    void RecivMsg(ObjectRef zoomTo);

    ObjectRef plejer;  // the human's vehicle
    ObjectRef zoom;    // the target
    bool zooming = false;
};

}  // namespace pelvaro
