#pragma once

#include <map>
#include <memory>

#include "desktop/files/asset_folder.h"
#include "platform/base/log.h"

namespace pelvaro {

// Sound through SDL_mixer. Files are decoded on other threads, and a voice starts when its file is ready.
// Effects are kept once decoded; music only while it plays. Without an audio device all is silent.
class Mixer : public AudioOutput {
public:
    Mixer(const AssetFolder& assets, Log& log);
    ~Mixer() override;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void play(int voice, const std::string& file, bool loop, float volume) override;
    void setVolume(int voice, float volume) override;
    void stop(int voice) override;

    // To be called often: starts the voices that were waiting, and lets go of what has ended.
    void update();
    void setPaused(bool paused);

private:
    class Sound;
    struct Voice {
        std::shared_ptr<Sound> sound;
        bool loop = false;
        float volume = 1;
        int channel = -1;  // until it has started
    };

    void forgetEndedVoices();
    bool tryToStart(Voice& voice);

    const AssetFolder& assets_;
    Log& log_;
    bool open_ = false;
    bool paused_ = false;
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
    std::map<int, Voice> voices_;
};

}  // namespace pelvaro
