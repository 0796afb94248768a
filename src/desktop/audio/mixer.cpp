/*
 * Plays numbered voices on SDL_mixer channels without waiting for files to decode. play only
 * records a voice and begins decoding; update later gives it a channel, forgets voices that have
 * ended and drops large sounds that are no longer used. Voices share a Sound through sounds_, so a
 * file that is kept is decoded once. Only the decoding runs on other threads, and the maps have no
 * lock, so all calls belong on one thread.
 */
#include "desktop/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "desktop/audio/samples.h"
#include "platform/base/strings.h"

namespace pelvaro {
namespace {

constexpr int kChannels = 48;
constexpr int kBufferSamples = 1024;
constexpr std::size_t kLargestKeptSound = 1 << 20;  // about six seconds

void setChannelVolume(int channel, float volume) {
    // A volume of 0.5 becomes 64 of 128. The clamp matters below zero too, where Mix_Volume would
    // only report the volume and not set it.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME)));
}

}  // namespace

class Mixer::Sound {
public:
    // A future from std::async waits for its task when destroyed, so dropping a Sound that is
    // still decoding would block.
    Sound(std::string name, const std::filesystem::path& file)
        : name_(std::move(name)), decoding_(std::async(std::launch::async, decodeOgg, file)) {}

    bool isDecoded() {
        // get() leaves the future invalid, so the samples are taken once and later calls skip
        // this. The chunk points into samples_, which must not change from here on.
        if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            samples_ = decoding_.get();
            chunk_ = {0, samples_.data(), static_cast<Uint32>(samples_.size()), MIX_MAX_VOLUME};
        }
        return !decoding_.valid();
    }

    const std::string& name() const { return name_; }
    std::size_t size() const { return samples_.size(); }
    Mix_Chunk* chunk() { return &chunk_; }

private:
    std::string name_;
    std::future<Samples> decoding_;
    Samples samples_;
    Mix_Chunk chunk_{};
};

Mixer::Mixer(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // With no format changes allowed, SDL converts for the device itself and the mixer keeps
        // the format that decodeOgg delivers.
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    }
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        log_.warning(std::string("There is no audio device, so the game is silent: ") + SDL_GetError());
    }
}

Mixer::~Mixer() {
    // The maps are destroyed after this body, so playback ends while the samples still exist.
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::play(int voice, const std::string& file, bool loop, float volume) {
    if (!open_) return;
    stop(voice);
    std::shared_ptr<Sound>& sound = sounds_[file];
    // A file that cannot be located gets an empty path, decodes to nothing and is reported when
    // its voice is due.
    if (!sound) sound = std::make_shared<Sound>(file, assets_.locate(file).value_or(""));
    voices_[voice] = {sound, loop, volume};
}

void Mixer::setVolume(int voice, float volume) {
    const auto found = voices_.find(voice);
    if (found == voices_.end()) return;
    found->second.volume = volume;
    // A voice that still waits has channel -1 and gets its volume when it starts.
    if (found->second.channel >= 0) setChannelVolume(found->second.channel, volume);
}

void Mixer::stop(int voice) {
    const auto stopped = voices_.extract(voice);
    if (stopped && stopped.mapped().channel >= 0) Mix_HaltChannel(stopped.mapped().channel);
}

void Mixer::update() {
    if (!open_ || paused_) return;
    // Comes first, so that the channels of ended voices are free for those waiting.
    forgetEndedVoices();
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        const bool isDue = voice->second.channel < 0 && voice->second.sound->isDecoded();
        // A voice still decoding stays in the map. One that is ready but cannot start, for want of
        // samples or a channel, is dropped and not tried again.
        voice = isDue && !tryToStart(voice->second) ? voices_.erase(voice) : std::next(voice);
    }
    std::erase_if(sounds_, [](const auto& entry) {
        const std::shared_ptr<Sound>& sound = entry.second;
        // A count of 1 means that sounds_ holds the last reference. isDecoded keeps the erasure
        // from waiting for a decoder.
        return sound.use_count() == 1 && sound->isDecoded() && sound->size() > kLargestKeptSound;
    });
}

void Mixer::forgetEndedVoices() {
    std::erase_if(voices_, [](const auto& entry) {
        return entry.second.channel >= 0 && Mix_Playing(entry.second.channel) == 0;
    });
}

bool Mixer::tryToStart(Voice& voice) {
    if (voice.sound->size() == 0) {
        log_.fault("The sound " + inQuotes(voice.sound->name()) + " cannot be read");
        return false;
    }
    // SDL_mixer could hand out a channel that has only just fallen silent, and that a voice still claims.
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto claims = [channel](const auto& entry) { return entry.second.channel == channel; };
        if (std::ranges::any_of(voices_, claims)) continue;
        // Set before playing, so the sound does not begin at the volume the channel had before.
        setChannelVolume(channel, voice.volume);
        voice.channel = Mix_PlayChannel(channel, voice.sound->chunk(), voice.loop ? -1 : 0);
        break;
    }
    return voice.channel >= 0;
}

void Mixer::setPaused(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused) {
        // Channel -1 means all of them. Voices added during the pause wait too, as update returns
        // early until it ends.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace pelvaro
