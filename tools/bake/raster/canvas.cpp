/*
 * Wraps a cairo image surface and its context as one picture, and copies between pictures with
 * scaling. The context owns the only lasting reference to the surface, so both go when the Canvas
 * does. Blurring is built on the scaled copy: it shrinks a picture and enlarges it again.
 */
#include "bake/raster/canvas.h"

#include <stdexcept>
#include <string>

namespace bake {
namespace {

cairo_t* newPen(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* pen = cairo_create(surface);
    cairo_surface_destroy(surface);  // The pen keeps it alive.
    return pen;
}

}  // namespace

Canvas::Canvas(int width, int height) : pen_(newPen(width, height), cairo_destroy) {
    // Cairo reports failure through the context's status and not a null pointer. It accepts a size
    // of zero, which is therefore tested separately.
    if (width <= 0 || height <= 0 || cairo_status(pen()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    }
}

std::uint32_t* Canvas::pixels() const {
    // Completes any drawing cairo still has pending, so that the memory holds what has been drawn.
    cairo_surface_flush(surface());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
}

void Canvas::setColour(std::uint32_t rgb, double alpha) {
    const auto channel = [rgb](int shift) { return ((rgb >> shift) & 0xFF) / 255.0; };
    cairo_set_source_rgba(pen(), channel(16), channel(8), channel(0), alpha);
}

void Canvas::draw(const Canvas& picture, const Box& from, const Box& to) {
    // Cairo shows single pixels as squares when it more than doubles them, so we double step by step.
    if (to.width > 2 * from.width && to.height > 2 * from.height) {
        Canvas doubled(2 * picture.width(), 2 * picture.height());
        doubled.draw(picture, picture.bounds(), doubled.bounds());
        draw(doubled, {2 * from.x, 2 * from.y, 2 * from.width, 2 * from.height}, to);
        return;
    }
    cairo_save(pen());
    cairo_translate(pen(), to.x, to.y);
    cairo_scale(pen(), to.width / from.width, to.height / from.height);
    // After the translation and scaling, one unit is one pixel of the source, and this offset puts
    // the corner of `from` at the origin.
    cairo_set_source_surface(pen(), picture.surface(), -from.x, -from.y);
    cairo_pattern_set_filter(cairo_get_source(pen()), CAIRO_FILTER_BEST);
    // The filter reads past the edge, where it would otherwise blend in transparency.
    cairo_pattern_set_extend(cairo_get_source(pen()), CAIRO_EXTEND_PAD);
    cairo_rectangle(pen(), 0, 0, from.width, from.height);
    cairo_fill(pen());
    cairo_restore(pen());
}

Canvas Canvas::blurred(int grain) const {
    // The grain must be at least 1. The added pixel keeps the small picture from being empty: 5
    // pixels at a grain of 8 give 0 + 1.
    Canvas small(width() / grain + 1, height() / grain + 1);
    small.draw(*this, bounds(), small.bounds());
    Canvas copy(width(), height());
    copy.draw(small, small.bounds(), bounds());
    return copy;
}

}  // namespace bake
