#pragma once

#include "platform/scene/object.h"
#include "services/input.h"

namespace pelvaro {

// Slides the camera sideways over the achievement tiles. It glides on after a drag, and bounces at both ends.
class AchievementsDrag {
public:
    void run(Object& camera, const InputShim& input);

private:
    void follow(const InputShim& input, float aspectRatio);

    float force_ = 0;  // units a frame
    float startX_ = 0;
    bool clicked_ = false;
};

}  // namespace pelvaro
