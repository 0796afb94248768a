#pragma once

#include <filesystem>

#include "desktop/controls.h"
#include "desktop/files/save_file.h"
#include "desktop/services/link_opener.h"
#include "desktop/services/local_activity.h"
#include "desktop/services/no_adverts.h"
#include "desktop/web/web_client.h"
#include "game/game.h"

namespace pelvaro {

// The game with the desktop's save file, web client and local services: all that the window and the driver
// have in common.
class Application {
public:
    struct Setup {
        Log& log;
        Resources& resources;
        Typeface& typeface;
        AudioOutput& audio;
        Surroundings& surroundings;
        WallClock clock;
        std::filesystem::path saveFolder;
        ProductSettings settings;
        std::uint64_t seed = 0;
        Device device;
        DownloadLimits downloadLimits;

        // Networks in place of the local ones.
        SocialNetwork* social = nullptr;
        OfferWall* offerWall = nullptr;
        VideoAdverts* videos = nullptr;
    };

    explicit Application(Setup setup);
    // Goes to the background first, which is where the game stores its state, and saves.
    ~Application();

    // Launches the game, if that has not happened yet.
    Game& game();
    Controls& controls();

    void runFrame(const std::function<void()>& draw = {});
    // Does what cannot wait for the next frame; for the time in the background.
    void idle();

    void setInBackground(bool inBackground);
    bool isInBackground() const { return inBackground_; }

    Host& host() { return host_; }
    WebClient& web() { return web_; }
    LocalActivity& activity() { return activity_; }

private:
    Setup setup_;
    Inbox inbox_;
    SaveFile saveFile_;
    Preferences preferences_;
    WebClient web_;

    Overlay overlay_;
    Reminders reminders_;
    LinkOpener browser_;
    LocalPlugin plugin_;
    LocalSocial social_;
    EmptyOfferWall offerWall_;
    NoVideos videos_;
    LocalActivity activity_;

    Host host_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Controls> controls_;
    bool inBackground_ = false;
};

}  // namespace pelvaro
