/*
 * Checks the bounds of laid-out text, the decoding of UTF-8 and a scrolling panel driven by a
 * simulated pointer. In these layouts a character is half as wide as the text size, and bounds are
 * measured from the object's own position.
 */
#include "platform/ui/controls.h"
#include "probe.h"

namespace pelvaro {
namespace {

using Texts = RuntimeTest;

TEST_F(Texts, AreAlignedInTheirBoxAndShrinkToFitIt) {
    // 'abcd' is 2 wide; blanks at a line's end take no room. In a box 1 wide it shrinks to half
    // size. 'ab cd' is 2.5 wide and fits into 2.6, so 'ef' wraps, and a box height of 0 sets no
    // limit. In the last case a baseline of 1 lifts and a drop of 0.5 lowers, which moves the
    // centred line up by 0.5.
    const struct {
        const char* attributes;
        Rect bounds;
    } cases[] = {
        {"value='abcd '", {{-1, -0.5F}, {1, 0.5F}}},
        {"value='abcd\u3000'", {{-1, -0.5F}, {1, 0.5F}}},
        {"value='ab\\nc' align='left' anchor='top'", {{0, -2}, {1, 0}}},
        // Arabic lines stand further apart.
        {"value='\u0628\\n\u0628' align='left' anchor='top'", {{0, -2.2F}, {0.5F, 0}}},
        {"value='abcd' box='6 3' align='right' anchor='bottom'", {{1, -1.5F}, {3, -0.5F}}},
        {"value='abcd' box='1 3'", {{-0.5F, -0.25F}, {0.5F, 0.25F}}},
        {"value='ab cd ef' box='2.6 0' wrap='true'", {{-1.25F, -1}, {1.25F, 1}}},
        {"value='ab\u3000cd\u3000ef' box='2.6 0' wrap='true'", {{-1.25F, -1}, {1.25F, 1}}},
        {"value='&lt;b>ab&lt;/b>' rich='true' font='lifting' drop='0.5'", {{-0.5F, 0}, {0.5F, 1}}},
    };
    for (const auto& [attributes, expected] : cases) {
        game.load(
            "<object name='t'><text size='1' lineSpacing='1' " + std::string(attributes) + "/></object>",
            "<font name='lifting' baseline='1'/>");
        const Rect bounds = object("t").text().layout().bounds;
        EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 1e-4F)
            << attributes;
    }
}

TEST_F(Texts, BrokenUtf8IsReplacedAndAMissingGlyphReported) {
    EXPECT_EQ(firstCharacters("é日😀x", 3), "é日😀");
    // One replacement for each broken sequence: a lead byte without its follower, an overlong
    // form, a surrogate and a cut-off end. The bracket after the first is kept.
    EXPECT_EQ(decodeUtf8("a\xC3(\xC0\x80\xED\xA0\x80\xF0"), U"a\uFFFD(\uFFFD\uFFFD\uFFFD");

    game.load("<object name='t'><text/></object>");
    object("t").text().text = "a\xFF";
    EXPECT_EQ(object("t").text().layout().glyphs.size(), 1U);
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("no glyph")));
}

TEST_F(Texts, APanelScrollsAsFarAsItsTextAndItsButtonsObeyTheEventSystem) {
    RawInput& input = game.load(R"(
        <object name='camera' at='0 0 -5'><camera size='5.4'/><eventSystem/></object>
        <object name='probe'>
          <script type='Probe'/><canvasGroup/>
          <object name='close' at='5 0'><collider/><button method='a'/></object>
          <object name='view'>
            <collider size='4 4'/><mask size='4 4'/><scrollView/>
            <object name='content' at='0 2'><text value='a\nb\nc\nd\ne' size='1' lineSpacing='1' anchor='top'/></object>
          </object>
        </object>)")
                          .input();
    // The drag is 300 pixels, or 3 units, but five lines in a view 4 high leave 1 to scroll, so y
    // goes from 2 to 3.
    input.pressPointer({960, 400});
    input.movePointer({960, 700});
    game.step(2);
    input.releasePointer();
    game.step();
    EXPECT_FLOAT_EQ(object("content").position().y, 3);

    game.tap({1460, 540});
    object("camera").tryGet<EventSystem>()->enabled = false;
    game.tap({1460, 540});
    EXPECT_EQ(notes, Notes{"a"});
}

}  // namespace
}  // namespace pelvaro
