/*
 * Chooses a shader by the material's shading and by whether the renderer has a picture.
 */
#include "desktop/render/paints.h"

namespace pelvaro {

Paint paintOf(const Renderer& renderer) {
    const bool pictured = renderer.picture() != nullptr;
    switch (renderer.material.shading) {
        case Shading::Atmosphere: return Paint::Atmosphere;
        case Shading::Globe:
            // The globe's shader needs both pictures: without `detail` it becomes LitPicture, and
            // without a picture Lit.
            if (pictured && renderer.material.detail) return Paint::Globe;
            [[fallthrough]];
        case Shading::Lit: return pictured ? Paint::LitPicture : Paint::Lit;
        default: return pictured ? Paint::Picture : Paint::Plain;
    }
}

}  // namespace pelvaro
