#pragma once

#include "platform/base/maths.h"
#include "platform/scene/script.h"

namespace pelvaro {

// The planet's flight back to the menu is drawn from the finish, but a match can be left anywhere. This bends
// the flight so that it sets out from what the match's camera shows.
class ReturnFlight : public Script {
public:
    explicit ReturnFlight(Object& object);

    void onLateFrame() override;

private:
    void takeOverView();

    Vec3 detour_{0};  // Euler angles, from the finish to the place that was left
};

}  // namespace pelvaro
