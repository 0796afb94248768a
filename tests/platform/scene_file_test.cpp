/*
 * Loads small XML snippets and checks the objects, materials and meshes built from them, and the
 * faults gathered on the way. The first argument of load is the content of the scene, the second
 * that of the library with its templates and definitions. Faults stay with their TestWorld, so the
 * mistake cases use a fresh one each.
 */
#include "probe.h"

namespace pelvaro {
namespace {

using SceneFiles = RuntimeTest;

TEST_F(SceneFiles, TemplatesTakeParametersSlotsAndMakeDefinitions) {
    // 'outer' stands at 4 and 'inner' at the default 1 within it, so 'extra' is at 5. The guest
    // passes through the slot of 'pair' into the slot of 'one', after 'inner'.
    game.load("<use template='pair' name='outer' x='4'><object name='guest'/></use>", R"(
        <template name='one' x='1' extra=''>
          <object name='${name}' at='${x} 0'><slot/><if set='${extra}'><object name='extra'/></if></object>
        </template>
        <template name='pair' x=''>
          <use template='one' name='${name}' x='${x}'><use template='one' name='inner' extra='yes'/><slot/></use>
        </template>
        <template name='paint' tone=''><material name='${name}' color='${tone}'/></template>
        <use template='paint' name='red' tone='#FF000080'/>)");
    EXPECT_EQ(object("outer/inner/extra").position().x, 5);
    EXPECT_EQ(object("outer").childCount(), 2);
    EXPECT_EQ(object("outer").child(1)->name(), "guest");
    EXPECT_EQ(game.world().library().material("red").color, Color(1, 0, 0, 128 / 255.0F));
}

TEST(SceneFile, AMistakeIsReportedWithFileLineAndName) {
    const std::pair<const char*, const char*> cases[] = {
        {"<object name='x' at='1 two'/>", R"(<object> "x" has "two" for a number)"},
        {"<object name='x' colour='red'/>", R"(<object> "x" has no use for "colour")"},
        {"<object><spirte/></object>", "<spirte> does not belong here"},
        {"<object><sprite picture='gone'/></object>", R"(<sprite> finds no picture "gone")"},
        {"<object><script type='Gone'/></object>", R"(<script> names the unknown script "Gone")"},
        {"<use template='gone'/>", R"(<mistake> no template "gone")"},
        {"<use template='loop'/>", R"(<mistake> "loop" uses itself)"},
        {"<object name='${x}'/>", R"(<mistake> no parameter "${x}")"},
        {"<object name='x'><animation><clip name='c'><track drives='volume'>0: "
         "1</track></clip></animation></object>",
         R"(<clip> "c" cannot drive "x/")"},
        {"<object></objcet>", "Start-end tags mismatch"},
    };
    for (const auto& [objects, message] : cases) {
        TestWorld game;
        game.load("\n\n" + std::string(objects), "<template name='loop'><use template='loop'/></template>");
        EXPECT_THAT(game.takeFaults(), testing::Contains("scenes/test.xml:3: " + std::string(message)));
    }
}

TEST(SceneFile, AValueThatCannotBeReadTakesItsDefaultAndOneTooLargeIsHeld) {
    TestWorld game;
    game.load("<object name='x' at='5 two 2'><camera background='reddish' order='3e9'/></object>",
              "<material name='m' color='${tone}'/>");
    const ObjectRef x = game.world().find("x");
    // One unreadable number drops the whole vector, so 5 and 2 are lost as well.
    EXPECT_EQ(x->position(), Vec3(0));
    EXPECT_EQ(x->tryGet<Camera>()->background, kBlack);
    // Beyond an int, the conversion would be undefined.
    EXPECT_GT(x->tryGet<Camera>()->order, 2'000'000'000);
    // Asked for before the faults are taken, so the material's own fault is among them even if it
    // is read on demand.
    game.world().library().material("m");
    const std::vector<std::string> faults = game.takeFaults();
    EXPECT_THAT(faults, testing::Contains(R"(scenes/test.xml:1: <object> "x" has "two" for a number)"));
    EXPECT_THAT(faults, testing::Contains(R"(scenes/test.xml:1: <camera> has "reddish" for a colour)"));
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(R"(<mistake> no parameter "${tone}")")));
}

// A closed mesh whose triangles all face outward has its true volume; one wound wrongly has less.
TEST_F(SceneFiles, ShapesAreClosedAndFaceOutward) {
    // Flat sides fall a little short of the round formula, such as 4.18 against 4.19 for the
    // sphere. The cylinder with top 0 is a cone: 3.14 * 3 / 3. In the last case each reflection
    // reverses the winding, which must be turned back for the volume to count as positive.
    const std::pair<const char*, float> cases[] = {
        {"<box size='1 2 3'/>", 6},
        {"<box size='2' round='0.1' smooth='true'/>", 7.9F},
        {"<sphere radius='1' sides='64'/>", 4.18F},
        {"<cylinder radius='1' top='0' height='3' sides='64'/>", 3.14F},
        {"<torus radius='2' thickness='0.5' sides='64' rings='48'/>", 9.83F},
        {"<prism points='0 0  0 2  1 2  1 1  2 1  2 0' depth='2'/>", 6},
        {"<group at='3 0' mirror='x'><box scale='1 -1 1'/></group>", 2},
    };
    for (const auto& [shape, expected] : cases) {
        const MeshPtr mesh =
            game.load("", "<mesh name='m'>" + std::string(shape) + "</mesh>").library().mesh("m");
        const auto corner = [&](std::size_t i) { return mesh->vertices[mesh->indices[i]].position; };
        float volume = 0;
        // Each triangle spans a signed tetrahedron with the origin, a third of the way to a box: a
        // . (b x c) / 6. On a closed mesh the parts outside cancel, so the position of the shape
        // does not matter.
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        EXPECT_NEAR(volume, expected, 0.05) << shape;
    }
}

}  // namespace
}  // namespace pelvaro
