/*
 * Checks what may be read from a folder of assets and what counts as a picture. The first test
 * builds a throwaway folder with a file beside it, then asks for that file by several routes. The
 * second takes a picture from the baked assets and hands whole, cut and foreign bytes to the
 * decoder.
 */
#include "desktop/files/asset_folder.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/folders.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(AssetFolder, NoPathLeadsOutOfIt) {
    const ScratchFolder scratch;
    const std::filesystem::path root = scratch.path() / "assets";
    // The name begins with that of the root, so a check that merely compared the start of the two
    // paths would let it pass.
    const std::filesystem::path secret = scratch.path() / "assets-secret";
    std::filesystem::create_directories(root / "texts");
    std::ofstream(root / "texts/b.xml") << "b";
    std::ofstream(root / "texts/a.xml") << "a";
    std::ofstream(secret) << "secret";
    std::filesystem::create_symlink(secret, root / "link");
    const AssetFolder assets(root);

    EXPECT_EQ(assets.read("texts/a.xml"), "a");
    EXPECT_THAT(assets.list("texts"), ElementsAre("texts/a.xml", "texts/b.xml"));
    // The last path holds 13 bytes: the 11 of a real file's name, a NUL and one more letter. A C
    // string would end at the NUL and find the file.
    for (const std::string& path :
         std::vector<std::string>{"../assets-secret", "texts/../../assets-secret", secret, "link", "texts",
                                  "", std::string("texts/a.xml\0b", 13)}) {
        EXPECT_FALSE(assets.exists(path)) << path;
        EXPECT_EQ(assets.read(path), std::nullopt) << path;
    }
    EXPECT_THAT(assets.list(".."), IsEmpty());
    EXPECT_THAT(assets.list("absent"), IsEmpty());
}

TEST(AssetFolder, TakesOnlyWholePicturesFromADownload) {
    const AssetFolder assets(bakedAssets());
    const std::string png = assets.read("ui/items/coin.png").value_or("");

    const PicturePtr whole = assets.pictureFromBytes(png);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->width, assets.picture("ui/items/coin.png")->width);
    EXPECT_FALSE(assets.pictureFromBytes(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(assets.pictureFromBytes("<html>Not found</html>"));
    EXPECT_FALSE(assets.pictureFromBytes(""));
    EXPECT_FALSE(assets.picture("scenes/fonts.xml"));
}

}  // namespace
}  // namespace pelvaro
