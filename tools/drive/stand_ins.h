#pragma once

#include <string>
#include <vector>

#include "desktop/services/surroundings.h"
#include "platform/host/media.h"

// What the driver has in place of speakers and a desktop.
namespace pelvaro {

struct RecordedAudio : AudioOutput {
    void play(int /*voice*/, const std::string& file, bool /*loop*/, float /*volume*/) override {
        played.push_back(file);
    }
    void setVolume(int /*voice*/, float /*volume*/) override {}
    void stop(int /*voice*/) override {}

    std::vector<std::string> played;
};

struct RecordedSurroundings : Surroundings {
    bool openInBrowser(const std::string& url) override {
        links.push_back(url);
        return true;
    }
    bool copyToClipboard(const std::string& text) override {
        clipboard = text;
        return true;
    }
    void notify(int /*id*/, const std::string& text) override { notifications.push_back(text); }

    std::vector<std::string> links;
    std::string clipboard;
    std::vector<std::string> notifications;
};

}  // namespace pelvaro
