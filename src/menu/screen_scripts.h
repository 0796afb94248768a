#pragma once

#include "platform/scene/script.h"

namespace pelvaro {

class ScriptSettings;

// Gives the event system of its object a drag threshold that is the same length on every screen.
class EventTest : public Script {
public:
    EventTest(Object& object, const ScriptSettings& settings);

    void onStart() override;

private:
    float dragThresholdCM_;
};

// Shows the frame rate in the text of its object.
class HUDFPS : public Script {
public:
    HUDFPS(Object& object, const ScriptSettings& settings);

    void onStart() override;
    void onFrame() override;

private:
    float updateInterval_;
    float timeleft_;
    float accum_ = 0;  // the sum of the rates of the frames since the last reading
    int frames_ = 0;
};

}  // namespace pelvaro
