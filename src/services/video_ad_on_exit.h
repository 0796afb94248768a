#pragma once

#include <string>

#include "platform/scene/script.h"

namespace pelvaro {

// Shows a video before the game ends, or one that pays coins. The game itself asks for neither. By name, the
// arguments come as one text, joined by "#": "true#coins#5".
class VideoAdOnExit : public Script {
public:
    explicit VideoAdOnExit(Object& object);

    void PlayAVideo(bool CloseOnFinish);
    void OnV4VCResult(bool success, const std::string& name, int amount);
    void OnVideoFinished();
    void OnVideoStarted();
    void OnAdAvailabilityChange(bool available, const std::string& zone);

private:
    void playExitVideo();
    void playRewardedVideo();

    bool shouldQuit_ = false;  // the video being shown is the exit video
};

}  // namespace pelvaro
