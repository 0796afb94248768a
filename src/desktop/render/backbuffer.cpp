#include "desktop/render/backbuffer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/base/palette.h"
#include "platform/base/strings.h"

namespace pelvaro {
namespace {

constexpr int kSamples = 4;  // OpenGL ES 3 always has as many

// Only the edges of models need samples: sprites, texts and coasts are smooth by themselves. On a software
// renderer they double the work of a frame, so a window goes without where that would make it stutter. Beyond
// the first figure pixels are too small for steps to show.
constexpr int kMostSmoothedPixels = 2560 * 1440;
constexpr int kSmoothedPixelsPerCore = 1280 * 720 / 6;

int mostSmoothedPixels(Purpose purpose) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool inSoftware = name != nullptr && (contains(name, "llvmpipe") || contains(name, "softpipe"));
    if (!inSoftware || purpose == Purpose::Stills) return kMostSmoothedPixels;
    return std::min(kMostSmoothedPixels,
                    kSmoothedPixelsPerCore * static_cast<int>(std::thread::hardware_concurrency()));
}

void copy(const Surface& from, GLuint to, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, from.width(), from.height(), x, y, x + from.width(), y + from.height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

void fill(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Backbuffer::Backbuffer(Purpose purpose) : mostSmoothedPixels_(mostSmoothedPixels(purpose)) {}

void Backbuffer::begin(const Viewport& box) {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    window_ = window;
    fill(kSpace);

    box_ = box;
    if (!drawn_ || drawn_->width() != box.width || drawn_->height() != box.height) {
        const bool smoothed = box.width * box.height <= mostSmoothedPixels_;
        resolved_.reset();
        drawn_.emplace(box.width, box.height, Surface::Depth::With, smoothed ? kSamples : 0);
        if (smoothed) resolved_.emplace(box.width, box.height, Surface::Depth::Without);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_->framebuffer());
    glViewport(0, 0, box.width, box.height);
    fill(kBlack);
    merged_ = false;
}

void Backbuffer::mergeSamples() {
    if (!resolved_ || std::exchange(merged_, true)) return;
    glDisable(GL_SCISSOR_TEST);  // which would hold back part of the copy
    copy(*drawn_, resolved_->framebuffer(), 0, 0);
}

void Backbuffer::show() {
    if (!drawn_) return;
    if (resolved_ && !merged_) copy(*drawn_, resolved_->framebuffer(), 0, 0);
    copy(resolved_ ? *resolved_ : *drawn_, window_, box_.x, box_.y);
}

}  // namespace pelvaro
