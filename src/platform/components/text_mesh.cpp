/*
 * Picks an outline that stands out from the text, and keeps the last layout until the text or the
 * style differs from the copies stored with it.
 */
#include "platform/components/text_mesh.h"

#include "platform/base/palette.h"
#include "platform/components/text_layout.h"
#include "platform/scene/world.h"

namespace pelvaro {

Color TextMesh::outlineColor() const {
    // Weighted by how bright each part looks: full green alone, at 0.6, is light, and full red
    // alone, at 0.3, is dark.
    const bool light = glm::dot(Vec3(color), Vec3(0.3F, 0.6F, 0.1F)) > 0.35F;
    return fixedOutlineColor.value_or(light ? kInk : kPaper);
}

const TextLayout& TextMesh::layout() const {
    const TextStyle& style = *this;
    if (!layout_ || laidOutText_ != text || laidOutStyle_ != style) {
        layout_ = layOutText(text, style, world().host().typeface, world().log());
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    return *layout_;
}

}  // namespace pelvaro
