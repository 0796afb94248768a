#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the runtime needs of its host in order to show and sound a scene.
namespace pelvaro {

// A PNG or JPEG. Only the host ever decodes it.
struct Picture {
    std::string file;   // its path among the resources, or empty for one that was downloaded
    std::string bytes;  // the contents of one that was downloaded
    int width = 0;
    int height = 0;
};
using PicturePtr = std::shared_ptr<const Picture>;

// The baked assets. Paths are relative and have their endings; one that leads outside finds nothing.
class Resources {
public:
    virtual ~Resources() = default;

    virtual bool exists(const std::string& file) const = 0;
    virtual std::optional<std::string> read(const std::string& file) const = 0;
    // Every file below the folder, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;

    // Null for what is missing or is no picture.
    virtual PicturePtr picture(const std::string& file) const = 0;
    virtual PicturePtr pictureFromBytes(std::string bytes) const = 0;
};

// The game's one family of faces, which falls back glyph by glyph.
class Typeface {
public:
    virtual ~Typeface() = default;

    // How far the character moves the pen, in ems; nothing if no face has it.
    virtual std::optional<float> advance(char32_t character) = 0;
    // Chinese, Japanese and Korean share characters but draw them differently. Takes "zh", "ja" or "ko".
    virtual void preferLanguage(std::string_view /*tag*/) {}
};

// Each audio source has a voice of its own, known by a number that is never used again.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts from the beginning, also if the voice is sounding.
    virtual void play(int voice, const std::string& file, bool loop, float volume) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual void stop(int voice) = 0;
};

}  // namespace pelvaro
