/*
 * Unpacks a small archive written out byte by byte, then damages it in two ways, and looks up
 * pictures and credits in the album. The offsets in the archive depend on each other, so a change
 * to one part moves those behind it.
 */
#include "bake/pictures/qt_archive.h"

#include <gmock/gmock.h>

#include "bake/pictures/album.h"

namespace bake {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

// Version 1, with a plain /d/a and a packed /d/z.
std::string smallArchive() {
    // The s suffix keeps the whole length; without it the string would end at the first zero byte.
    return "qres\0\0\0\1\0\0\0\x14\0\0\0\x4C\0\0\0\x65"s  // tree at 20, contents at 76, names at 101
           "\0\0\0\0\0\2\0\0\0\1\0\0\0\1"                 // the root, with node 1 in it
           "\0\0\0\0\0\2\0\0\0\2\0\0\0\2"                 // d, with nodes 2 and 3
           "\0\0\0\x08\0\0\0\0\0\0\0\0\0\0"               // a
           "\0\0\0\x10\0\1\0\0\0\0\0\0\0\6"               // z
           "\0\0\0\2hi"
           "\0\0\0\x0F\0\0\0\3\x78\x9C\x4B\x4C\x4A\x06\x00\x02\x4D\x01\x27"
           "\0\1\0\0\0\0\0d\0\1\0\0\0\0\0a\0\1\0\0\0\0\0z";
}

TEST(QtArchive, UnpacksPlainAndPackedFiles) {
    EXPECT_THAT(unpackQtArchive(smallArchive()), ElementsAre(Pair("/d/a", "hi"), Pair("/d/z", "abc")));
}

TEST(QtArchive, RefusesDamage) {
    const std::string sound = smallArchive();
    // Cuts at every length from empty to one byte short; the names come last, so even the final
    // byte is needed.
    for (std::size_t length = 0; length < sound.size(); ++length) {
        EXPECT_THROW(unpackQtArchive(sound.substr(0, length)), std::runtime_error) << length;
    }
    std::string folderInItself = sound;
    // The nodes take 14 bytes each from 20 on, so d fills 34 to 47 and ends with the number of its
    // first child. Turning that 2 into 1 makes d its own child, which must end in an error and not
    // in endless descent.
    folderInItself[47] = 1;
    EXPECT_THROW(unpackQtArchive(folderInItself), std::runtime_error);
}

TEST(Album, CreditsEachPhotographToItsOwnAuthor) {
    const Album album;
    EXPECT_EQ(album.picture("explore_monuments/wonders/tajMahal").width(), 1024);
    EXPECT_EQ(album.credit("explore_monuments/wonders/tajMahal").licence, "CC-BY-SA 4.0");
    // The same building appears under two paths, and the credit goes by the full path, not by the
    // last name in it.
    EXPECT_EQ(album.credit("categorization/tajMahal").author, "David Castor");
    EXPECT_THROW(album.credit("categorization/atlantis"), std::runtime_error);
}

}  // namespace
}  // namespace bake
