/*
 * Switches the menu's labels between two layouts by changing their fonts, sizes, heights and one
 * colour. The constructor looks the labels up once and notes how far each one drops. apply sets
 * fonts on every call but moves labels just when the layout changes, which normalFont_ keeps track
 * of. applyOpeningFonts has an effect only after apply has chosen the other layout.
 */
#include "menu/font_layout.h"

#include "menu/achievement_tiles.h"
#include "platform/runtime.h"

namespace pelvaro {

FontLayout::FontLayout(World& world, const ScriptSettings& settings)
    : world_(world),
      defaultFont_(settings.font("defaultFont")),
      otherFont_(settings.font("otherFont")),
      otherFont2_(settings.font("otherFont2")) {
    for (const char* name :
         {"InvertoryText", "optionsText", "language", "login", "moreText", "privacyPolicyText"}) {
        switchFontReference_.push_back({world.find(name), 0.7F});
    }
    for (int tile = 0; tile < kAchievementTiles; ++tile)
        switchFontReference_.push_back({tileLabel(world, tile), 0.4F});
    switchFontReference_.push_back({world.find("PlayerName"), 0.28F});
}

void FontLayout::apply(bool usesOtherFont) {
    const FontPtr& font = usesOtherFont ? otherFont2_ : defaultFont_;
    setFonts(font);
    // The title sizes are set for both layouts, so that going back also undoes the other layout's
    // 0.1.
    setTitleFonts(font, usesOtherFont ? 0.1F : 0.05F);
    setFont("moreText", font, 0.08F);
    if (usesOtherFont) {
        setFont("login2", font, 0.12F);
        setFont("privacyPolicyText", font, 0.08F);
    }

    // The two flags have opposite senses, so unequal values mean that the layout is already right.
    // The moves below are relative, and repeating them would push PlayerName down by another 0.28.
    if (normalFont_ != usesOtherFont) return;
    normalFont_ = !usesOtherFont;
    for (const auto& [object, drop] : switchFontReference_) {
        object->setLocalPosition(object->localPosition() + Vec3(0, normalFont_ ? drop : -drop, 0));
    }
    world_.find("PlayerName")->text().color = normalFont_ ? kWhite : kBlack;
}

void FontLayout::applyOpeningFonts() {
    if (normalFont_) return;
    setFonts(otherFont_);
    // The titles are in the list that setFonts has just changed, so this must come second to give
    // them back the second font.
    setTitleFonts(otherFont2_, 0.1F);
}

void FontLayout::setFonts(const FontPtr& font) {
    for (const Label& label : switchFontReference_) label.object->text().font = font;
}

void FontLayout::setTitleFonts(const FontPtr& font, float characterSize) {
    setFont("PlayerName", font, characterSize);
    setFont("InvertoryText", font, characterSize);
}

void FontLayout::setFont(std::string_view label, const FontPtr& font, float characterSize) {
    TextMesh& text = world_.find(label)->text();
    text.font = font;
    text.characterSize = characterSize;
}

}  // namespace pelvaro
