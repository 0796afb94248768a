/*
 * Decodes a picture and builds its mipmaps without calling OpenGL, so that it can run on a thread
 * that has no context. The colours are multiplied by the alpha before any halving, because halve
 * averages the four channels alike. An image without pixels marks a failed decode, and
 * decodeMipmaps turns it into an empty list.
 */
#include "desktop/render/image.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>

namespace pelvaro {
namespace {

constexpr int kChannels = 4;

Image decode(std::string_view bytes) {
    Image image;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &image.width, &image.height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) return {};
    image.pixels.assign(decoded.get(), decoded.get() + image.width * image.height * kChannels);
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += kChannels) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
        // plain division would give 1.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    return image;
}

// Of an odd number of rows or columns the middle one is left out, which keeps both edges where they are.
int firstSource(int index, int length) {
    // Of length 5, index 0 reads 0 and 1, while index 1 reaches 5 / 4 = 1 and reads 3 and 4, so 2
    // is left out.
    return 2 * index + (index >= length / 4 && length > 1 ? length % 2 : 0);
}

Image halve(const Image& image) {
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2)};
    half.pixels.resize(half.width * half.height * kChannels);
    // A side of one pixel has no neighbour: an offset of 0 reads the same pixel again instead of
    // running past the end.
    const int right = image.width > 1 ? kChannels : 0;
    const int below = image.height > 1 ? image.width * kChannels : 0;
    std::uint8_t* to = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* row = &image.pixels[firstSource(y, image.height) * image.width * kChannels];
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* from = row + firstSource(x, image.width) * kChannels;
            for (int i = 0; i < kChannels; ++i, ++from) {
                *to++ = static_cast<std::uint8_t>(
                    (from[0] + from[right] + from[below] + from[below + right] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

std::vector<Image> decodeMipmaps(std::string_view bytes, int halvings, bool fullSizeOnly) {
    std::vector<Image> levels;
    levels.push_back(decode(bytes));
    if (levels.back().pixels.empty()) return {};
    for (int i = 0; i < halvings; ++i) levels.back() = halve(levels.back());
    // Each side is halved, rounded down but at least 1, which are the sizes glTexStorage2D gives
    // its levels: 5 x 2, 2 x 1, 1 x 1.
    while (!fullSizeOnly && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(halve(levels.back()));
    return levels;
}

}  // namespace pelvaro
