/*
 * Loads an SVG with librsvg and draws it onto a Canvas at whatever size is asked for. Parsing
 * happens once, in the constructor, and the handle is then shared by copies of the Svg. Errors
 * from GLib become exceptions that begin with the drawing's location.
 */
#include "bake/raster/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

// Takes over the caller's reference without adding one, so it is meant for objects that were just
// created.
template <class Object>
std::shared_ptr<Object> owned(Object* object) {
    return {object, g_object_unref};
}

RsvgHandle* asHandle(const std::shared_ptr<void>& handle) { return static_cast<RsvgHandle*>(handle.get()); }

[[noreturn]] void fail(const Path& location, GError* error) {
    // The message must be copied before the error that holds it is freed. Without an error there
    // is a general text instead.
    const std::string message =
        location.string() + ": " + (error != nullptr ? error->message : "bad drawing");
    g_clear_error(&error);
    throw std::runtime_error(message);
}

}  // namespace

Svg::Svg(const Path& file) : Svg(readFile(file), file) {}

Svg::Svg(std::string_view text, const Path& location) : location_(location) {
    // The stream does not copy the text, which must stay alive until the handle has been read from
    // it below.
    const auto stream =
        owned(g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr));
    // References inside the drawing are resolved against this location.
    const auto base = owned(g_file_new_for_path(location.c_str()));
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    if (handle == nullptr) fail(location_, error);
    handle_ = owned(handle);
}

Size Svg::size() const {
    Size size;
    // This fails when the width and height cannot be turned into pixels by themselves, such as
    // percentages. The view box then has to serve.
    if (rsvg_handle_get_intrinsic_size_in_pixels(asHandle(handle_), &size.width, &size.height) != 0)
        return size;
    gboolean hasViewBox = 0;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(asHandle(handle_), nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (hasViewBox == 0) throw std::runtime_error(location_.string() + ": the drawing has no size");
    return {viewBox.width, viewBox.height};
}

void Svg::draw(Canvas& canvas, const Box& box) const {
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    GError* error = nullptr;
    if (rsvg_handle_render_document(asHandle(handle_), canvas.pen(), &viewport, &error) == 0) {
        fail(location_, error);
    }
}

Canvas Svg::render(double scale) const {
    const auto [width, height] = size();
    // Rounds to whole pixels: 25 x 10 at a scale of 1.5 gives 38 x 15. A side that rounds to 0
    // makes the Canvas throw.
    Canvas canvas(static_cast<int>(std::lround(width * scale)),
                  static_cast<int>(std::lround(height * scale)));
    draw(canvas, canvas.bounds());
    return canvas;
}

}  // namespace bake
