#include "bake/fonts/fonts.h"

namespace bake {

void planFonts(Plan& plan) {
    const Path system = "/usr/share/fonts";
    const Path nunito = plan.folders.packages / "@expo-google-fonts/nunito";
    plan.addCopy(nunito / "800ExtraBold/Nunito_800ExtraBold.ttf", "fonts/rounded.ttf");
    plan.addCopy(system / "truetype/noto/NotoSansArabic-Bold.ttf", "fonts/arabic.ttf");
    // It is shipped whole, because a player may type any character into a name.
    plan.addCopy(system / "opentype/noto/NotoSansCJK-Bold.ttc", "fonts/east_asian.ttc");
}

}  // namespace bake
