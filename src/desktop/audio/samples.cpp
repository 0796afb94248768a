/*
 * Decodes a whole Ogg Vorbis file into memory and converts it to the one format the mixer plays.
 * The file's own rate and channel count pass from the decoder to the converter, and any failure to
 * open or convert gives an empty result.
 */
#include "desktop/audio/samples.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace pelvaro {
namespace {

constexpr int kSampleBytes = 2;

Samples readAll(OggVorbis_File& ogg, int channels) {
    // One second of stereo at 44100 takes 44100 * 2 * 2 = 176400 bytes. An unknown length is
    // reported as a negative number and becomes 0.
    Samples samples(std::max<ogg_int64_t>(ov_pcm_total(&ogg, -1), 0) * channels * kSampleBytes);
    std::size_t filled = 0;
    while (filled < samples.size()) {
        // Each call delivers only a part. Zero is the end and a negative count an error; what was
        // decoded until then is kept.
        const long count = ov_read(&ogg, reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled), SDL_BYTEORDER == SDL_BIG_ENDIAN,
                                   kSampleBytes, 1, nullptr);
        if (count <= 0) break;
        filled += count;
    }
    samples.resize(filled);
    return samples;
}

Samples converted(Samples samples, int channels, int rate) {
    SDL_AudioCVT plan;
    const int steps =
        SDL_BuildAudioCVT(&plan, AUDIO_S16SYS, channels, rate, AUDIO_S16SYS, kSpeakers, kSampleRate);
    if (steps < 0) return {};
    if (steps == 0 || samples.empty()) return samples;
    plan.len = static_cast<int>(samples.size());
    // SDL converts in place, so the buffer must have room for the largest intermediate step;
    // len_cvt then gives the bytes really used.
    samples.resize(samples.size() * plan.len_mult);
    plan.buf = samples.data();
    if (SDL_ConvertAudio(&plan) != 0) return {};
    return {plan.buf, plan.buf + plan.len_cvt};
}

}  // namespace

Samples decodeOgg(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) return {};
    // Copied, because ov_clear frees the original.
    const vorbis_info format = *ov_info(&ogg, -1);
    Samples samples = readAll(ogg, format.channels);
    ov_clear(&ogg);
    return converted(std::move(samples), format.channels, static_cast<int>(format.rate));
}

}  // namespace pelvaro
