#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pelvaro {

class AudioSource : public Component {
public:
    explicit AudioSource(Object& object);
    ~AudioSource() override;

    std::string file;
    bool loop = false;

    // From the beginning, also if it is sounding.
    void play();
    void stop();
    // Only loops are followed: the game never asks whether a single sound has died away.
    bool isPlaying() const { return sounding_ && loop; }

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    int voice_;
    float volume_ = 1;
    bool sounding_ = false;
};

}  // namespace pelvaro
