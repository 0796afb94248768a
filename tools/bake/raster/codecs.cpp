/*
 * Turns WebP bytes into a Canvas, and a Canvas into PNG or JPEG bytes. All three work on cairo's
 * premultiplied pixels: decoding writes straight into them, PNG leaves them to cairo, and JPEG
 * copies out the colours without their alpha. The encoders collect their output in a string
 * through a callback that may run many times.
 */
#include "bake/raster/codecs.h"

#include <stb_image_write.h>
#include <webp/decode.h>

#include <span>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {

void append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), size);
}

// The span points into the canvas and is good only as long as that lives.
std::span<std::uint32_t> pixelsOf(const Canvas& canvas) {
    return {canvas.pixels(), static_cast<std::size_t>(canvas.width() * canvas.height())};
}

}  // namespace

Canvas decodeWebp(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    // The header is read first, because the canvas needs the picture's size before anything is
    // decoded.
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) {
        throw std::runtime_error("not a WebP picture");
    }
    Canvas canvas(config.input.width, config.input.height);
    // The capital A stands for colours already multiplied by alpha, as cairo expects them.
    config.output.colorspace = MODE_bgrA;  // how cairo's pixels lie in little-endian memory
    config.output.is_external_memory = 1;
    // A row takes four bytes per pixel with no padding, so the decoder fills the canvas without a
    // second copy.
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(canvas.pixels()), canvas.width() * 4,
                            pixelsOf(canvas).size_bytes()};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK)
        throw std::runtime_error("damaged WebP picture");
    // The pixels were written without cairo's knowledge, so it must drop whatever it has cached of
    // them.
    cairo_surface_mark_dirty(canvas.surface());
    return canvas;
}

// Cairo's writer packs flat colours much tighter than stb's, and straightens the alpha by itself.
std::string encodePng(const Canvas& canvas) {
    // It captures nothing, so that it converts to the plain function pointer cairo takes; the
    // string comes in through the first argument.
    const auto write = [](void* bytes, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    if (cairo_surface_write_to_png_stream(canvas.surface(), write, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return bytes;
}

std::string encodeJpeg(const Canvas& canvas, int quality) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixelsOf(canvas).size() * 3);
    for (const std::uint32_t pixel : pixelsOf(canvas)) {
        // The cast keeps the lowest byte. Dropping the alpha of premultiplied colours amounts to
        // laying them on black: half-transparent white, 0x80808080, becomes the grey 128, 128,
        // 128.
        for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    std::string bytes;
    if (stbi_write_jpg_to_func(append, &bytes, canvas.width(), canvas.height(), 3, rgb.data(), quality) ==
        0) {
        throw std::runtime_error("cannot encode a JPEG picture");
    }
    return bytes;
}

}  // namespace bake
