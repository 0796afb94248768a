#include "desktop/render/painter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <span>

#include "desktop/render/shaders.h"

namespace pelvaro {
namespace {

void set(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// OpenGL takes an offset into a buffer as a pointer.
const void* inBuffer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

void describe(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawVertex), inBuffer(offset));
}

void writeColor(bool on) { glColorMask(on, on, on, on); }

enum class Rounding {
    Nearest,  // as a mask's edge falls
    Outward,  // every pixel that the area touches, and every sample in it
};

// Holds drawing to `area`, of a picture of `size` pixels, unless it is the whole picture.
void scissor(const Rect& area, Vec2 size, Rounding rounding) {
    const Vec2 min = (area.min + 1.0F) / 2.0F * size;
    const Vec2 max = (area.max + 1.0F) / 2.0F * size;
    const bool outward = rounding == Rounding::Outward;
    const glm::ivec2 first = outward ? glm::floor(min) : glm::round(min);
    const glm::ivec2 last = glm::max(first, glm::ivec2(outward ? glm::ceil(max) : glm::round(max)));
    set(GL_SCISSOR_TEST, !isWholePicture(area));
    glScissor(first.x, first.y, last.x - first.x, last.y - first.y);
}

// The part of the picture that these may cover.
Rect areaOf(std::span<const Batch> batches) {
    Rect area{Vec2(1), Vec2(-1)};
    for (const Batch& batch : batches) {
        for (const Rect& thing : batch.areas)
            area = {glm::min(area.min, thing.min), glm::max(area.max, thing.max)};
    }
    return intersection(area, kWholePicture);
}

// Only where something is drawn with a depth test: clearing all of a picture with samples costs a software
// renderer as much as filling a good part of it.
void clearDepth(const Rect& area, Vec2 size) {
    if (isEmpty(area)) return;
    scissor(area, size, Rounding::Outward);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Painter::Painter() {
    for (const Paint paint : kPaints) programs_.try_emplace(paint, vertexShader(), fragmentShader(paint));
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    describe(0, 3, GL_FLOAT, offsetof(DrawVertex, position));
    describe(1, 3, GL_FLOAT, offsetof(DrawVertex, normal));
    describe(2, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    describe(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Painter::paint(const Batches& batches, const View& view, Vec2 size, DrawStats& stats,
                    const std::function<void()>& mergeSamples) {
    const std::vector<Batch>& all = batches.inOrder();
    if (all.empty()) return;
    // Only the last camera that needs samples merges them; the others need not look for the place.
    const Batch* unsampled = mergeSamples ? all.data() + batches.firstUnsampled() : nullptr;
    upload(batches);
    set(GL_DEPTH_TEST, batches.hasDepth());
    // What follows the merge is drawn where there is no depth.
    if (batches.hasDepth())
        clearDepth(areaOf({all.data(), unsampled ? unsampled : all.data() + all.size()}), size);

    std::size_t first = 0;
    for (const Batch& batch : all) {
        if (&batch == unsampled) mergeSamples();
        const int count = static_cast<int>(batch.indices.size());
        const auto draw = [&] {
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, inBuffer(first * sizeof(std::uint32_t)));
            ++stats.drawCalls;
            stats.triangles += count / 3;
        };
        apply(batch.state, view, size);
        if (batch.state.cover == Cover::Faded) {
            writeColor(false);
            draw();
            writeColor(true);
        }
        draw();
        // What is handed over before a flush is filled while the rest is being handed over. Each flush costs
        // a little, so it is worth it only for the solids that follow the globe.
        const Batch* next = &batch + 1;
        if (batch.state.paint == Paint::Globe && next != all.data() + all.size() &&
            hasBody(next->state.cover))
            glFlush();
        first += count;
    }
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_DEPTH_TEST, GL_BLEND}) glDisable(capability);
    if (unsampled == all.data() + all.size()) mergeSamples();
}

void Painter::upload(const Batches& batches) {
    batches.gatherIndices(allIndices_);
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBufferData(GL_ARRAY_BUFFER, std::span(batches.vertices).size_bytes(), batches.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(allIndices_).size_bytes(), allIndices_.data(),
                 GL_STREAM_DRAW);
}

void Painter::apply(const DrawState& state, const View& view, Vec2 size) {
    const Program& program = programs_.at(state.paint);
    program.use();
    glUniformMatrix4fv(program.uniform("projection"), 1, GL_FALSE, glm::value_ptr(view.projection));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.detail);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.picture);

    glDepthMask(hasBody(state.cover));
    set(GL_BLEND, state.cover == Cover::Blended || state.cover == Cover::Faded);

    scissor({state.maskMin, state.maskMax}, size, Rounding::Nearest);
}

}  // namespace pelvaro
