/*
 * Drives one voice of the host and remembers in a flag whether it was started, so a stop or a
 * volume change reaches the host only between play and stop.
 */
#include "platform/components/audio_source.h"

#include <utility>

#include "platform/scene/world.h"

namespace pelvaro {

AudioSource::AudioSource(Object& object) : Component(object), voice_(world().newVoice()) {}

AudioSource::~AudioSource() { stop(); }

void AudioSource::play() {
    if (file.empty()) return;
    sounding_ = true;
    world().host().audio.play(voice_, file, loop, volume_);
}

void AudioSource::stop() {
    if (std::exchange(sounding_, false)) world().host().audio.stop(voice_);
}

void AudioSource::setVolume(float volume) {
    // A volume set in silence waits for the next play.
    if (std::exchange(volume_, volume) != volume && sounding_) world().host().audio.setVolume(voice_, volume);
}

}  // namespace pelvaro
