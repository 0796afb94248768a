/*
 * Runs a show of landmark pictures, counted in frames. After start(), each update() moves it one
 * frame on, brings in a new slide at even intervals and finally closes the show.
 */
#include "desktop/services/slideshow.h"

#include "content/question.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// The pictures of the landmark questions.
constexpr std::string_view kLandmarks = categoryKey(QuestionCategory::Landmark);
constexpr int kShowFrames = 5 * kFramesPerSecond;
// At 60 frames per second a show has 300 frames, and slides arrive at 0, 100 and 200.
constexpr int kSlideFrames = kShowFrames / 3;

}  // namespace

Slideshow::Slideshow(const Resources& resources, Overlay& overlay, std::uint64_t seed)
    : overlay_(overlay), pictures_(resources.list(std::string(kLandmarks))), random_(seed) {}

// Needs at least one picture, as isAvailable() tells, because update() takes a remainder by their
// number.
void Slideshow::start() {
    running_ = true;
    frame_ = 0;
}

bool Slideshow::update(World& world) {
    if (!running_) return false;
    Object& show = overlay_.part(world, "HostSlideshow");
    // Tested before the slides, or another would arrive as the show closes.
    if (frame_ == kShowFrames) {
        show.animation().playForwards("close");
        running_ = false;
        return true;
    }
    if (frame_ == 0) show.animation().playForwards("run");
    if (frame_ % kSlideFrames == 0) {
        const int count = static_cast<int>(pictures_.size());
        // The remainder keeps the index in the list: with 5 pictures, a step of 4 from 3 leads to
        // 2.
        picture_ = (picture_ + random_.range(1, count)) % count;
        Object& slide = *show.child("HostSlide");
        slide.child("HostPhoto")->renderer().material.picture =
            world.host().resources.picture(pictures_[picture_]);
        slide.animation().playForwards("arrive");
    }
    ++frame_;
    return false;
}

}  // namespace pelvaro
