#pragma once

#include "desktop/fonts/font_faces.h"

namespace pelvaro {

inline constexpr int kFieldPixelsPerEm = 64;
// How far a field reaches to either side of the glyph's edge, in its own pixels: room for the widest outline.
inline constexpr int kFieldReach = 13;

// Each pixel tells its distance from the glyph's edge: 128 on it, 255 at `kFieldReach` inside, 0 as far
// outside. One such picture gives a sharp edge at every size.
GlyphImage distanceField(FontFaces& faces, const Glyph& glyph);

}  // namespace pelvaro
