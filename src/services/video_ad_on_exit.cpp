/*
 * Runs an exit video or a rewarded one and acts on what is reported back about it. The exposed
 * handlers check a text message before they call the method of the same name; direct callers skip
 * those checks. PlayAVideo stores its choice in shouldQuit_, and the later callbacks read it: the
 * end of an exit video quits the game, and a successful result pays coins only if the video was a
 * rewarded one.
 */
#include "services/video_ad_on_exit.h"

#include "platform/runtime.h"
#include "services/android_extension.h"

namespace pelvaro {
namespace {

// The fields of a message that begins with "true" or "false"; none if it is malformed.
std::vector<std::string> fieldsOf(const std::string& message, std::size_t count) {
    std::vector<std::string> fields = split(message, "#");
    // The count must match exactly, so a name that itself contains "#" makes the message
    // malformed. Testing the size first ensures that fields[0] exists, as the callers ask for at
    // least one field.
    if (fields.size() != count || (fields[0] != "true" && fields[0] != "false")) fields.clear();
    return fields;
}

}  // namespace

VideoAdOnExit::VideoAdOnExit(Object& object) : Script(object) {
    expose("PlayAVideo", [this](const std::string& message) {
        if (!fieldsOf(message, 1).empty()) PlayAVideo(message == "true");
    });
    expose("OnV4VCResult", [this](const std::string& message) {
        const std::vector<std::string> fields = fieldsOf(message, 3);
        // fields[2] exists only if the message was well formed, so the empty list is caught first.
        // An unreadable or negative amount drops the message.
        const std::optional<int> amount = fields.empty() ? std::nullopt : parseInt(fields[2]);
        if (amount && *amount >= 0) OnV4VCResult(fields[0] == "true", fields[1], *amount);
    });
    expose("OnAdAvailabilityChange", [this](const std::string& message) {
        const std::vector<std::string> fields = fieldsOf(message, 2);
        if (!fields.empty()) OnAdAvailabilityChange(fields[0] == "true", fields[1]);
    });
    expose("OnVideoStarted", [this] { OnVideoStarted(); });
    expose("OnVideoFinished", [this] { OnVideoFinished(); });
}

void VideoAdOnExit::PlayAVideo(bool CloseOnFinish) {
    // Set before the video starts and for both kinds, so that a rewarded video clears what an
    // earlier exit video left.
    shouldQuit_ = CloseOnFinish;
    if (CloseOnFinish) {
        playExitVideo();
    } else {
        playRewardedVideo();
    }
}

void VideoAdOnExit::playExitVideo() {
    Host& host = world().host();
    if (host.videos.hasVideo(host.settings.videoExitZone)) {
        host.log.info("Playing the exit video");
        host.videos.showVideo(host.settings.videoExitZone);
    } else {
        // Without a video no OnVideoFinished will come to quit the game, so the quit is requested
        // here.
        host.device.quitRequested = true;
        host.log.info("Video Not Available");
    }
}

void VideoAdOnExit::playRewardedVideo() {
    Host& host = world().host();
    if (host.videos.hasRewardedVideo(host.settings.videoRewardZone)) {
        host.log.info("Playing a rewarded video");
        host.videos.showRewardedVideo(host.settings.videoRewardZone);
    } else {
        AndroidExtension::CallMethod(world(), "ShowToast",
                                     std::string("Sorry, There arent any videos avaiable!"));
        host.log.info("Video4VC Not Available");
    }
}

void VideoAdOnExit::OnV4VCResult(bool success, const std::string& name, int amount) {
    if (!success) {
        world().log().warning("V4VC FAILED!");
        return;
    }
    world().log().info("V4VC SUCCESS: name = " + name + ", amount = " + std::to_string(amount));
    // With the exit video chosen, a result is logged but pays nothing.
    if (!shouldQuit_) world().find("Main Camera")->sendMessage("AnimInApp", amount, Receiver::Required);
}

void VideoAdOnExit::OnVideoFinished() {
    world().log().info("On Video Finished");
    if (shouldQuit_) world().host().device.quitRequested = true;
}

void VideoAdOnExit::OnVideoStarted() { world().log().info("On Video Started"); }

void VideoAdOnExit::OnAdAvailabilityChange(bool available, const std::string& zone) {
    world().log().info(std::string("Ad Availability Changed to available=") + (available ? "true" : "false") +
                       " In zone: " + zone);
}

}  // namespace pelvaro
