/*
 * Draws small scenes written as markup and judges them by the colours of pixels and the counts of
 * triangles and draw calls. A test first borrows the picture files it needs, then show() loads a
 * scene behind a standard camera and draws it. Each draw replaces the shared pixel buffer that
 * at() and countOf() read, so colours must be checked before the next draw. The letterbox test
 * stands apart and needs no scene.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "desktop/files/asset_folder.h"
#include "desktop/fonts/font_faces.h"
#include "desktop/render/letterbox.h"
#include "desktop/render/screenshots.h"
#include "support/folders.h"
#include "support/test_world.h"

namespace pelvaro {
namespace {

using Rgb = std::array<int, 3>;

MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 3 && std::abs(arg[1] - green) <= 3 && std::abs(arg[2] - blue) <= 3;
}

// The window is taller than the picture, which is 384 x 216: 20 pixels to a unit.
class Drawing : public testing::Test {
protected:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 256;

    void borrow(const std::string& file) { game.resources.files[file] = baked.read(file).value_or(""); }

    // A lens of 10.3 degrees sees as much at the origin as the flat camera.
    DrawStats show(const std::string& objects, const std::string& lens = "size='5.4'") {
        // The camera stands 60 units before the origin, and 60 times the tangent of 5.15 degrees
        // is about 5.4, half the height of the picture in units.
        game.load("<object name='eye' at='0 0 -60'><camera " + lens + " background='#0000FF'/></object>" +
                  objects);
        return draw();
    }

    DrawStats draw() {
        const DrawStats stats = shots.draw(game.world());
        pixels = shots.pixels();
        return stats;
    }

    // Takes units from the centre of the window with y upwards, while rows count from the top: (0,
    // 5.5) is column 192 of row 18, inside the upper bar of 20 rows. x has to stay within 9.6
    // either way, or it would land in a neighbouring row.
    Rgb at(float x, float y) const {
        const int first = 3 * (static_cast<int>(kHeight / 2.0F - y * 20) * kWidth +
                               static_cast<int>(kWidth / 2.0F + x * 20));
        return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2)};
    }

    // Counts exact matches alone, so blended pixels at an edge are left out.
    int countOf(Rgb color) const {
        int count = 0;
        for (auto pixel = pixels.begin(); pixel != pixels.end(); pixel += 3) {
            count += std::equal(color.begin(), color.end(), pixel) ? 1 : 0;
        }
        return count;
    }

    static std::string square(const std::string& at, const std::string& color, const std::string& more = "") {
        return "<object name='square' at='" + at + "' " + more + "><sprite size='2 2' color='" + color +
               "'/></object>";
    }

    TestWorld game;
    AssetFolder baked{bakedAssets()};
    FontFaces faces{bakedAssets()};
    Screenshots shots{game.resources, faces, kWidth, kHeight};
    std::vector<std::uint8_t> pixels;
};

TEST(Letterbox, CentresTheLargestPictureThatFits) {
    EXPECT_EQ(letterbox(1280, 720), (Viewport{0, 0, 1280, 720}));
    EXPECT_EQ(letterbox(1280, 1000), (Viewport{0, 140, 1280, 720}));
    EXPECT_EQ(letterbox(3000, 1080), (Viewport{540, 0, 1920, 1080}));
    EXPECT_GT(letterbox(0, 0).height, 0);
}

TEST_F(Drawing, PaintsTheBarsInTheColourOfSpace) {
    // The square spans y from 4.4 to 6.4, across the upper edge of the picture at 5.4, so the bar
    // keeps its colour only if drawing is cut off there.
    show(square("0 5.4", "#FF0000"));
    EXPECT_THAT(at(0, 5.3F), IsColor(255, 0, 0));
    EXPECT_THAT(at(0, 5.5F), IsColor(0x14, 0x21, 0x3D));
    EXPECT_THAT(at(0, -5.3F), IsColor(0, 0, 255));
}

TEST_F(Drawing, GoesByCameraThenDepthThenTree) {
    // Depth grows away from the camera, so the red square at -1 covers the green one at 0 although
    // it comes earlier in the tree. At equal depth the later one wins: green of alpha 128 over red
    // gives 127, 128, 0. The overlay square lies deeper than its green neighbour and still covers
    // it, as its camera comes second.
    show("<object name='top' at='0 0 -60'><camera size='5.4' order='1' layers='overlay'/></object>" +
         square("-6 0 -1", "#FF0000") + square("-6 0 0", "#00FF00") +  //
         square("0 0", "#FF0000") + square("0 0", "#00FF0080") + square("1.5 0", "#FFFFFF") +
         square("6 0 9", "#FF0000", "layer='overlay'") + square("6 0 0", "#00FF00"));
    EXPECT_THAT(at(-6, 0), IsColor(255, 0, 0));
    EXPECT_THAT(at(0, 0), IsColor(127, 128, 0));
    EXPECT_THAT(at(0.8F, 0), IsColor(255, 255, 255))
        << "it must not join the earlier batch of opaque squares";
    EXPECT_THAT(at(6, 0), IsColor(255, 0, 0));
}

// Pictures are drawn after the samples are merged, unless they lie over a solid.
TEST_F(Drawing, StandsSolidsAmongSpritesAlsoInAMirror) {
    borrow("ui/plates/disc.png");
    const auto disc = [](const std::string& at) {
        return "<object name='disc' at='" + at +
               "'><sprite picture='ui/plates/disc' size='2 2' color='#00FF00'/></object>";
    };
    for (const std::string lens : {"size='5.4'", "fov='10.3'"}) {
        // One negative factor turns the winding of the triangles round, so telling front from back
        // by winding alone would show the wrong side.
        for (const std::string scale : {"1", "-1 1 1", "1 -2 1"}) {
            // At x = 1 and y = 0.8 the unscaled ball reaches from about -1.5 to 1.5 in depth. What
            // stands at -3 is before it, and what stands at 0 is hidden inside it.
            show("<object name='ball' scale='" + scale +
                     "'><model><sphere radius='2' color='#FF0000'/></model></object>" +
                     square("-1 0.8 -3", "#00FF00") + square("1 0.8 0", "#00FF00") + disc("-1 -0.8 -3") +
                     disc("1 -0.8 0"),
                 lens);
            for (const float y : {0.8F, -0.8F}) {
                EXPECT_THAT(at(-1, y), IsColor(0, 255, 0));
                EXPECT_GT(at(1, y)[0], 150) << lens << ", " << scale << ": its back shows, not its front";
            }
        }
    }
}

// Each camera's solids stand in front of all that the cameras before it drew, however deep they lie.
TEST_F(Drawing, ClearsTheDepthUnderTheSolidsOfEachCamera) {
    const auto ball = [](const std::string& at, float radius, const std::string& color,
                         const std::string& more) {
        return "<object name='ball' at='" + at + "' " + more + "><model><sphere radius='" +
               std::to_string(radius) + "' color='" + color + "'/></model></object>";
    };
    // At x = 6 the front of the red ball is at 20 - sqrt(144 - 36), about 9.6, far before the
    // green ball at 30. Green can win only if the depth left by the first camera is gone.
    show("<object name='top' at='0 0 -60'><camera size='5.4' order='1' layers='overlay'/></object>" +
         ball("0 0 20", 12, "#FF0000", "") + ball("6 0 30", 1, "#00FF00", "layer='overlay'") +
         ball("-6 -3 30", 1, "#00FF00", "layer='overlay'"));
    for (const auto& [x, y] : {std::pair{6.0F, 0.0F}, {-6.0F, -3.0F}}) {
        EXPECT_GT(at(x, y)[1], 150) << x << ", " << y;
        EXPECT_LT(at(x, y)[0], 100) << x << ", " << y;
    }
    EXPECT_GT(at(0, 0)[0], 150);
}

TEST_F(Drawing, InheritsOpacityAndMasks) {
    // The opacity of 0.5 comes from the parent: red over blue gives 128, 0, 127. The mask reaches
    // from x = 5.5 to 6.5 and the square from 5 to 7, so 6.3 is kept and 6.7 is cut.
    show("<object name='half' opacity='0.5'>" + square("-6 0", "#FF0000") +
         "</object><object name='gone' opacity='0'>" + square("0 0", "#FF0000") +
         "</object><object name='window' at='6 0'><mask size='1 4'/>" + square("0 0", "#FF0000") +
         "</object>");
    EXPECT_THAT(at(-6, 0), IsColor(128, 0, 127));
    EXPECT_THAT(at(0, 0), IsColor(0, 0, 255));
    EXPECT_THAT(at(6.3F, 0), IsColor(255, 0, 0));
    EXPECT_THAT(at(6.7F, 0), IsColor(0, 0, 255));
}

TEST_F(Drawing, SharesDrawCallsBetweenButtonsAndSkipsThoseOffTheScreen) {
    std::string buttons;
    for (int x = -8; x <= 80; x += 4) {
        buttons += "<object name='b' at='" + std::to_string(x) + " 0'><sprite size='2 2'/>" +
                   "<object name='t'><text value='A' color='ink'/></object></object>";
    }
    // The picture ends at x = 9.6, so of the 23 buttons only those at -8, -4, 0, 4 and 8 are seen.
    // Each has two triangles for its sprite and two for its letter, and two calls have to serve
    // all five.
    const DrawStats stats = show(buttons);
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 5 * 4);
}

TEST_F(Drawing, LeavesNoDarkFringeAroundAPicture) {
    borrow("ui/plates/disc.png");
    show(
        "<object name='paper'><sprite size='30 30'/></object>"
        "<object name='disc'><sprite picture='ui/plates/disc' size='0.9 0.9'/></object>");
    // White on white: a soft edge mixed with a darker colour would take its pixels out of the
    // count.
    EXPECT_EQ(countOf({255, 255, 255}), 384 * 216);
}

TEST_F(Drawing, ReportsADamagedPictureAndGoesOn) {
    game.resources.files["torn.png"] = "rubbish";
    show("<object name='torn'><sprite picture='torn'/></object>" + square("4 0", "#FF0000"));
    EXPECT_THAT(game.takeFaults(), testing::ElementsAre(testing::HasSubstr("torn.png")));
    EXPECT_THAT(at(4, 0), IsColor(255, 0, 0));
}

TEST_F(Drawing, FallsBackToAFaceForEveryScript) {
    for (const std::string text : {"A", "Ж", "\uFEB8", "河", "ひ", "한"}) {
        show("<object name='t'><text value='" + text +
             "' size='4' outline='0.1' outlineColor='#FF0000'/></object>");
        EXPECT_GT(countOf({255, 255, 255}), 300) << text;
        EXPECT_GT(countOf({255, 0, 0}), 300) << text;
    }
    EXPECT_FALSE(faces.advance(U'\u0E01'));

    // Chinese and Japanese write this one code point differently, so the preferred language has to
    // pick another glyph.
    const std::optional<Glyph> chinese = faces.find(U'骨');
    faces.preferLanguage("ja");
    EXPECT_NE(faces.find(U'骨').value().index, chinese.value().index);
}

TEST_F(Drawing, KeepsDrawingTextWhenTheAtlasHasFilledUp) {
    show(
        "<object name='t'><text value='河' size='4'/></object><object name='many' at='0 -4'><text "
        "size='0.05'/></object>");
    const Rgb white{255, 255, 255};
    const int before = countOf(white);
    // Each round brings 300 characters not drawn before. Two triangles for each and two for the
    // large character make 602, so none may be left out, and the steady count of white shows that
    // the large one stays intact.
    for (char32_t first = U'一'; first < U'一' + 900; first += 300) {
        std::u32string text;
        for (char32_t character = first; character < first + 300; ++character) text += character;
        game.world().find("many")->text().text = encodeUtf8(text);
        EXPECT_EQ(draw().triangles, 2 * 301);
        EXPECT_NEAR(countOf(white), before, 10);
    }
}

// Most of it faces the eye, where it is clear, and costs as much to fill as what it covers.
TEST_F(Drawing, LeavesOutTheClearMiddleOfAnAtmosphereWhicheverWayItIsTurned) {
    // Two triangles for each cell of 40 by 22 make 1760, and fewer than 440 may be drawn.
    constexpr int kTriangles = 40 * 22 * 2;
    const auto air = [&](const std::string& turn) {
        return show("<object name='air' turn='" + turn +
                        "'><model shading='atmosphere' color='#8FD4FFC8'><sphere radius='4' sides='40' "
                        "rings='22' smooth='true'/></model></object>",
                    "fov='10.3'")
            .triangles;
    };
    const int facing = air("0 0 0");
    EXPECT_LT(facing, kTriangles / 4);
    for (const char* turn : {"90 0 0", "35 60 10"}) EXPECT_EQ(air(turn), facing) << turn;
    EXPECT_GT(at(3.8F, 0)[0], 60) << "the haze shows near the outline";
    EXPECT_EQ(at(0, 0)[0], 0) << "and not in the middle";
}

TEST_F(Drawing, PaintsTheEarthAndSkipsWhatIsBehindIt) {
    for (const char* file : {"globe/land.png", "globe/outlines.png", "scenes/planet/earth.xml"}) borrow(file);
    // The camera hangs on an arm that turns about the origin, so turning the arm moves the view to
    // a longitude and latitude. Extra objects go into the same arm and keep their place before the
    // camera.
    const auto lookAt = [&](int longitude, int latitude, const std::string& more = "") {
        return show("<use template='earth'/><object name='arm' layer='globe' turn='" +
                    std::to_string(latitude) + " " + std::to_string(-longitude) +
                    " 0'><object name='c' at='0 0 -30'><camera order='1' layers='globe'/>" + "</object>" +
                    more + "</object>");
    };
    const auto strongest = [&] {
        const Rgb middle = at(0, 0);
        return std::ranges::max_element(middle) - middle.begin();
    };
    lookAt(14, 20);
    EXPECT_EQ(strongest(), 0) << "the Sahara is sand";
    lookAt(-63, -5);
    EXPECT_EQ(strongest(), 1) << "the Amazon is green";
    const int bare = lookAt(-35, 30).triangles;
    EXPECT_EQ(strongest(), 2) << "the Atlantic is blue";

    // Within the arm the camera is at -30 and looks through the centre. A square at 11 on that
    // line is behind the earth and adds nothing, while one 12 to the side adds its two triangles.
    EXPECT_EQ(lookAt(-35, 30, square("0 0 11", "white")).triangles, bare);
    EXPECT_EQ(lookAt(-35, 30, square("12 0 5", "white")).triangles, bare + 2);

    // A ring around the earth shows whole face on. Edge on, its far half is behind the earth.
    const auto ring = [&](const std::string& turn) {
        return lookAt(-35, 30,
                      "<object name='ring' turn='" + turn +
                          "'><model><torus radius='12' thickness='0.5' sides='40'/></model></object>")
                   .triangles -
               bare;
    };
    const int seenWhole = ring("90 0 0");
    const int seenEdgeOn = ring("0 0 0");
    EXPECT_LT(seenEdgeOn, seenWhole / 2);
    EXPECT_GT(seenEdgeOn, seenWhole / 4) << "the near half is drawn";
}

}  // namespace
}  // namespace pelvaro
