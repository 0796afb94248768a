#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "desktop/application.h"
#include "desktop/files/asset_folder.h"
#include "desktop/fonts/font_faces.h"
#include "desktop/render/screenshots.h"
#include "drive/sight.h"
#include "drive/stand_ins.h"
#include "scratch/scratch_folder.h"

namespace pelvaro {

struct DriverOptions {
    std::filesystem::path assets;
    std::uint64_t seed = 0;
    std::filesystem::path saveFolder;  // a temporary one if empty
    glm::ivec2 shotSize{1280, 720};
    ProductSettings settings;
    DownloadLimits downloadLimits;
    Log::Sink log;

    // Scripted networks in place of the local ones. They must outlive the driver.
    SocialNetwork* social = nullptr;
    OfferWall* offerWall = nullptr;
    VideoAdverts* videos = nullptr;
};

// A screenshot size as the programs take it, "WxH". None if it is malformed, or too large to draw.
std::optional<glm::ivec2> parseShotSize(std::string_view text);

// The real game without a window and without waiting. It is launched by the first call that needs it, so
// preferences, the clock and the network can be prepared. What cannot be done throws std::runtime_error.
class Driver {
public:
    explicit Driver(DriverOptions options);

    Game& game() { return application_->game(); }
    World& world() { return game().world(); }
    Host& host() { return application_->host(); }
    Preferences& preferences() { return host().preferences; }

    // --- Time. Frames pass only here, and in tap and back.

    void step(int frames = 1);
    // Returns whether the condition came true within that many frames.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& condition,
                                 int mostFrames = 60 * kFramesPerSecond);
    // "day/month/year/hour/minute". The clock runs on with the frames.
    void setClock(std::string_view date);

    // --- The player.

    // "parent/name" tells namesakes apart.
    bool canTap(std::string_view name) { return pointToTap(world(), name).has_value(); }
    void tap(std::string_view name);
    void tap(Vec2 point);
    // Steps until the object is in reach and has come to rest.
    void tapWhenReady(std::string_view name);
    // The pointer, for the next frame.
    void press(Vec2 point);
    void move(Vec2 point);
    void release();
    void back();
    // Replaces the text of the open keyboard.
    void type(std::string_view text);
    Controls& controls() { return application_->controls(); }

    // --- The world outside.

    void setInBackground(bool inBackground);
    void setNetwork(bool connected);
    // Ends the game as closing its window does. The next launch finds its save file, and the network on.
    void restart();
    void send(std::string object, std::string method, std::string text = {});

    // --- What has come of it.

    const std::string& scene() { return world().sceneName(); }
    bool hasQuit() { return host().device.quitRequested; }
    std::vector<SeenButton> buttons() { return buttonsInReach(world()); }
    std::vector<SeenText> texts() { return textsInSight(world()); }
    // Whether a text on the screen has these words in it.
    bool shows(std::string_view words);
    const std::vector<std::string>& faults() const { return log_.faults(); }
    // The activity calls since the last time that this was asked.
    std::vector<ActivityCall> takeCalls() { return std::exchange(calls_, {}); }
    RecordedSurroundings& surroundings() { return surroundings_; }
    std::vector<std::string>& soundsPlayed() { return audio_.played; }

    // Draws the scene as it stands into a PNG. OpenGL is set up for the first one.
    DrawStats shot(const std::filesystem::path& file) { return screenshots().save(world(), file); }
    DrawStats drawStats() { return screenshots().draw(world()); }
    Screenshots& screenshots();

    // --- Watchers.

    std::function<void()> afterFrame;
    // Hears of frames, pointer, back key, background, network and restarts beforehand, as the commands of
    // pelvaro-drive that would repeat them.
    std::function<void(const std::string&)> beforeCommand;

private:
    void runFrames(int frames);
    void announce(const std::string& command) const;
    std::time_t now() const { return clockSetTo_ + framesSinceClockSet_ / kFramesPerSecond; }

    glm::ivec2 shotSize_;
    ScratchFolder scratch_;
    Log log_;
    AssetFolder assets_;
    FontFaces faces_;
    RecordedAudio audio_;
    RecordedSurroundings surroundings_;
    std::vector<ActivityCall> calls_;
    std::time_t clockSetTo_ = 0;
    std::int64_t framesSinceClockSet_ = 0;
    std::unique_ptr<Screenshots> screenshots_;
    Application::Setup setup_;
    std::optional<Application> application_;
};

}  // namespace pelvaro
