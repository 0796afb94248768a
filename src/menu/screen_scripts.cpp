/*
 * Two small scripts for the screen: one sets a drag threshold once at the start, the other
 * averages and shows the frame rate at intervals.
 */
#include "menu/screen_scripts.h"

#include <iomanip>
#include <sstream>

#include "platform/runtime.h"
#include "platform/ui/controls.h"

namespace pelvaro {

EventTest::EventTest(Object& object, const ScriptSettings& settings)
    : Script(object), dragThresholdCM_(settings.number("dragThresholdCM", 0.5F)) {}

void EventTest::onStart() {
    constexpr float kCentimetresPerInch = 2.54F;
    if (auto* eventSystem = object().tryGet<EventSystem>()) {
        // Centimetres become pixels, with the fraction dropped: 0.5 cm at 254 dots per inch is 0.5
        // * 254 / 2.54 = 50.
        eventSystem->dragThreshold =
            static_cast<int>(dragThresholdCM_ * world().host().device.dotsPerInch / kCentimetresPerInch);
    }
}

HUDFPS::HUDFPS(Object& object, const ScriptSettings& settings)
    : Script(object), updateInterval_(settings.number("updateInterval", 0.5F)), timeleft_(updateInterval_) {}

void HUDFPS::onStart() { object().text().fontSize = kScreenHeight / 20; }

void HUDFPS::onFrame() {
    constexpr float kSlowRate = 25;
    constexpr Color kYellow{1, 0.92F, 0.016F, 1};
    constexpr Color kGreen{0, 1, 0, 1};
    timeleft_ -= world().deltaTime();
    accum_ += world().timeScale / world().deltaTime();
    ++frames_;
    if (timeleft_ > 0) return;

    // This is the mean of the frames' own rates, not frames over time: at normal speed, frames of
    // 0.01 and 0.03 seconds read as about 66.67, not 50.
    const float rate = accum_ / static_cast<float>(frames_);
    std::ostringstream reading;
    reading << std::fixed << std::setprecision(2) << rate << " FPS";
    object().text().text = reading.str();
    object().text().color = rate < kSlowRate ? kYellow : kGreen;
    timeleft_ = updateInterval_;
    accum_ = 0;
    frames_ = 0;
}

}  // namespace pelvaro
