#pragma once

#include <vector>

#include "platform/components/look.h"
#include "platform/scene/object_ref.h"

namespace pelvaro {

class ScriptSettings;

// The menu's labels have two layouts: the normal one, and a lower one in other fonts for five languages.
class FontLayout {
public:
    FontLayout(World& world, const ScriptSettings& settings);

    void apply(bool usesOtherFont);
    // A menu that opens in one of the five languages has the first of the other fonts on most labels.
    void applyOpeningFonts();

private:
    struct Label {
        ObjectRef object;
        float drop;  // how much lower it stands in the other layout
    };

    void setFonts(const FontPtr& font);
    void setTitleFonts(const FontPtr& font, float characterSize);
    void setFont(std::string_view label, const FontPtr& font, float characterSize);

    World& world_;
    FontPtr defaultFont_;
    FontPtr otherFont_;
    FontPtr otherFont2_;
    std::vector<Label> switchFontReference_;
    bool normalFont_ = true;
};

}  // namespace pelvaro
