#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <optional>

#include "desktop/render/gl_object.h"
#include "desktop/render/image.h"
#include "desktop/render/scene_renderer.h"
#include "platform/host/media.h"

namespace pelvaro {

class Log;

// Turns pictures into textures. They are decoded on other threads, and ahead of need: a scene's closed panels
// are made ready while it runs.
class PictureTextures {
public:
    PictureTextures(Resources& resources, Purpose purpose) : resources_(resources), purpose_(purpose) {}

    void beginFrame(World& world, int heightInPixels);
    // Starts on a picture that this frame is about to use, so that several are decoded side by side. One that
    // is read at `fullSizeOnly` gets no smaller copies.
    void request(const PicturePtr& picture, bool fullSizeOnly);
    // 0 for one that is damaged, or is not ready within the frame's patience.
    GLuint texture(const PicturePtr& picture, Log& log, bool fullSizeOnly);

private:
    using Clock = std::chrono::steady_clock;
    using WeakPicture = std::weak_ptr<const Picture>;

    struct Entry {
        std::future<std::vector<Image>> decoding;
        std::optional<GlTexture> texture;
        std::size_t bytes = 0;
        std::int64_t lastUsed = 0;
    };

    Entry& entryFor(const PicturePtr& picture, bool fullSizeOnly);
    int halvingsFor(const Picture& picture) const;
    void upload(Entry& entry, const Picture& picture, Log& log);
    void planAhead(World& world);
    void workAhead(Log& log);
    void keepWithinBudget();
    std::size_t bytesHeld() const;

    Resources& resources_;
    Purpose purpose_;
    std::map<WeakPicture, Entry, std::owner_less<>> entries_;
    struct Ahead {
        WeakPicture picture;
        bool fullSizeOnly = false;
    };
    std::deque<Ahead> ahead_;
    std::string scene_;
    int textureLimit_ = 0;
    bool halvesDrawings_ = false;
    std::int64_t frame_ = 0;
    Clock::time_point patienceEnds_;
};

}  // namespace pelvaro
