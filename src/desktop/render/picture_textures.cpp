#include "desktop/render/picture_textures.h"

#include <algorithm>

#include <malloc.h>

#include "desktop/render/paints.h"
#include "platform/base/strings.h"
#include "platform/components/renderer.h"
#include "platform/scene/world.h"

namespace pelvaro {
namespace {

using namespace std::chrono_literals;

// How long a frame waits for its pictures. A game's first frame would otherwise be an empty sky.
constexpr auto kPatience = 10ms;
constexpr auto kPatienceInNewScene = 50ms;
constexpr auto kPatienceAtLaunch = 500ms;

// Pictures are decoded on threads of their own, and each would otherwise get a heap of its own that keeps the
// megabytes of the largest picture it ever held: some seventy in all. This has to be set before any thread
// starts, and so it is set as the program loads.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);

constexpr std::size_t kBudget = 80U << 20U;
constexpr std::size_t kBudgetAhead = 64U << 20U;

// Drawings are baked at twice the size of the scripts' screen. Small ones are cheap, and often shown
// enlarged.
bool isLargeDrawing(const Picture& picture) {
    return picture.file.starts_with("ui/") && picture.width * picture.height > 512 * 512;
}

}  // namespace

void PictureTextures::beginFrame(World& world, int heightInPixels) {
    Device& device = world.host().device;
    if (std::exchange(textureLimit_, device.textureLimit) != device.textureLimit) entries_.clear();
    const bool isSmall = heightInPixels <= kScreenHeight;
    if (!isSmall && halvesDrawings_) {
        std::erase_if(entries_, [](const auto& entry) {
            const PicturePtr picture = entry.first.lock();
            return picture && isLargeDrawing(*picture);
        });
        scene_.clear();
    }
    halvesDrawings_ = isSmall;
    if (std::exchange(device.releaseUnusedAssets, false)) {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }
    keepWithinBudget();

    const bool newScene = std::exchange(scene_, world.sceneName()) != world.sceneName();
    patienceEnds_ = Clock::now() + (frame_ == 0 ? kPatienceAtLaunch
                                    : newScene  ? kPatienceInNewScene
                                                : kPatience);
    ++frame_;
    if (purpose_ == Purpose::Stills) return;
    if (newScene) {
        planAhead(world);
    } else {
        workAhead(world.log());
    }
}

void PictureTextures::request(const PicturePtr& picture, bool fullSizeOnly) {
    if (picture) entryFor(picture, fullSizeOnly).lastUsed = frame_;
}

GLuint PictureTextures::texture(const PicturePtr& picture, Log& log, bool fullSizeOnly) {
    Entry& entry = entryFor(picture, fullSizeOnly);
    entry.lastUsed = frame_;
    if (entry.decoding.valid() && (purpose_ == Purpose::Stills ||
                                   entry.decoding.wait_until(patienceEnds_) == std::future_status::ready)) {
        upload(entry, *picture, log);
    }
    return entry.texture ? entry.texture->name() : 0;
}

PictureTextures::Entry& PictureTextures::entryFor(const PicturePtr& picture, bool fullSizeOnly) {
    if (const auto found = entries_.find(picture); found != entries_.end()) return found->second;

    const int halvings = halvingsFor(*picture);
    std::string bytes = picture->file.empty() ? picture->bytes : resources_.read(picture->file).value_or("");
    Entry& entry = entries_[picture];
    entry.decoding = std::async(std::launch::async, [bytes = std::move(bytes), halvings, fullSizeOnly] {
        return decodeMipmaps(bytes, halvings, fullSizeOnly);
    });
    return entry;
}

int PictureTextures::halvingsFor(const Picture& picture) const {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    int halvings = std::max(textureLimit_, halvesDrawings_ && isLargeDrawing(picture) ? 1 : 0);
    while (std::max(picture.width, picture.height) >> halvings > largest) ++halvings;
    return halvings;
}

void PictureTextures::upload(Entry& entry, const Picture& picture, Log& log) {
    const std::vector<Image> levels = entry.decoding.get();
    if (levels.empty()) {
        if (picture.file.empty()) return log.warning("a downloaded picture is damaged");
        return log.fault("the picture " + inQuotes(picture.file) + " is damaged");
    }
    glBindTexture(GL_TEXTURE_2D, entry.texture.emplace().name());
    const int count = static_cast<int>(levels.size());
    glTexStorage2D(GL_TEXTURE_2D, count, GL_RGBA8, levels[0].width, levels[0].height);
    for (int level = 0; level < count; ++level) {
        const Image& image = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        entry.bytes += image.pixels.size();
    }
    // Blending two levels would cost a software renderer twice the reads.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, count > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PictureTextures::planAhead(World& world) {
    ahead_.clear();
    for (const Renderer* renderer : world.all<Renderer>()) {
        if (renderer->picture()) ahead_.push_back({renderer->picture(), readsFullSizeOnly(*renderer)});
    }
}

// One picture at a time, so that the game keeps its cores.
void PictureTextures::workAhead(Log& log) {
    if (!ahead_.empty() && bytesHeld() > kBudgetAhead) ahead_.clear();
    for (; !ahead_.empty(); ahead_.pop_front()) {
        const PicturePtr picture = ahead_.front().picture.lock();
        if (!picture) continue;
        Entry& entry = entryFor(picture, ahead_.front().fullSizeOnly);
        if (!entry.decoding.valid()) continue;
        if (entry.decoding.wait_for(0s) != std::future_status::ready) return;
        upload(entry, *picture, log);
    }
}

// Those that have gone longest without being drawn make room, but never one of the frame before.
void PictureTextures::keepWithinBudget() {
    const auto lastUse = [](const auto& entry) { return entry.first.expired() ? -1 : entry.second.lastUsed; };
    while (bytesHeld() > kBudget) {
        const auto oldest = std::ranges::min_element(entries_, {}, lastUse);
        if (lastUse(*oldest) == frame_) return;
        entries_.erase(oldest);
    }
}

std::size_t PictureTextures::bytesHeld() const {
    std::size_t bytes = 0;
    for (const auto& [picture, entry] : entries_) bytes += entry.bytes;
    return bytes;
}

}  // namespace pelvaro
