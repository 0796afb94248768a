#pragma once

#include "desktop/render/batches.h"
#include "platform/components/renderer.h"

namespace pelvaro {

// The shader that draws a renderer's mesh.
Paint paintOf(const Renderer& renderer);

// Whether its pictures need no smaller copies.
inline bool readsFullSizeOnly(const Renderer& renderer) { return readsFullSizeOnly(paintOf(renderer)); }

}  // namespace pelvaro
