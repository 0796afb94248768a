#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pelvaro {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

// Signed 16-bit stereo at kSampleRate, as bytes.
using Samples = std::vector<std::uint8_t>;

// Empty if the file is no Ogg Vorbis. Any thread may call it, unlike SDL_mixer's own loader, which silences
// all playback for as long as it decodes.
Samples decodeOgg(const std::filesystem::path& file);

}  // namespace pelvaro
