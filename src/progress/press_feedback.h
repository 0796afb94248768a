#pragma once

#include "platform/scene/object.h"

namespace pelvaro {

// Shrinks the button that is being pressed. The click sound, and which objects are spared, are the caller's.
class PressFeedback {
public:
    struct Style {
        float shrink;
        bool pausesSparkle;  // the particles of a button's only child rest while it is pressed
    };
    static constexpr Style kMenuStyle{0.8F, true};
    static constexpr Style kMatchStyle{0.92F, false};

    explicit PressFeedback(Style style) : style_(style) {}

    void press(Object& button);
    // Lets go of whichever button is pressed, if any: no other can get its scale.
    void release();

private:
    ParticleSystem* sparkle() const;

    Style style_;
    ObjectRef pressed_;
    Vec3 scaleSave_{0};
};

}  // namespace pelvaro
