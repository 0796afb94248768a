/*
 * Reads a binary Qt resource archive into a map from paths to contents. Starting at the root, node
 * 0, collect walks the tree of nodes, builds each path from the names on the way down, and copies
 * or inflates each file it reaches. All numbers are big-endian and are read through slice, which
 * checks the bounds, so an offset that points outside the archive ends in an exception.
 */
#include "bake/pictures/qt_archive.h"

#include <zlib.h>

#include <stdexcept>

namespace bake {
namespace {

constexpr unsigned kZlibFlag = 1;
constexpr unsigned kFolderFlag = 2;
constexpr unsigned kZstandardFlag = 4;

[[noreturn]] void failDamaged() { throw std::runtime_error("damaged Qt resource archive"); }

// The length is compared with what is left after the offset, since offset + length could overflow
// and seem to fit.
std::string_view slice(std::string_view bytes, std::size_t offset, std::size_t length) {
    if (offset > bytes.size() || length > bytes.size() - offset) failDamaged();
    return bytes.substr(offset, length);
}

// The bytes 01 02 give 1 << 8 | 2 = 258. Without the cast, a byte from 0x80 up could be negative
// as a char and would set all the higher bits.
std::size_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : slice(bytes, offset, length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// The first four bytes give the unpacked size, and the zlib stream follows. zlib gets that size as
// its limit, so a stream that holds more than stated fails.
std::string inflated(std::string_view packed) {
    std::string bytes(bigEndian(packed, 0, 4), '\0');
    packed.remove_prefix(4);
    uLongf size = bytes.size();
    const int status = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    if (status != Z_OK) failDamaged();
    return bytes;
}

// The header points to three sections: the nodes of a tree, the files' contents, and the nodes' names.
class Archive {
public:
    explicit Archive(std::string_view bytes) : bytes_(bytes) {
        if (!bytes.starts_with("qres")) throw std::runtime_error("not a Qt resource archive");
    }

    // The root is called with an empty path and its own name is not read, which is why paths begin
    // with "/".
    void collect(std::size_t index, const std::string& path,
                 std::map<std::string, std::string>& files) const {
        const std::string_view entry = node(index);
        const std::size_t flags = bigEndian(entry, 4, 2);
        if ((flags & kFolderFlag) != 0) {
            const std::size_t first = bigEndian(entry, 10, 4);
            // Children must have higher numbers than their folder. The index thus grows with each
            // level, and the recursion has to end.
            if (first <= index) failDamaged();  // a folder within itself
            for (std::size_t child = first; child < first + bigEndian(entry, 6, 4); ++child) {
                collect(child, path + '/' + name(node(child)), files);
            }
        } else if ((flags & kZstandardFlag) == 0) {
            // A file's offset counts from the start of the contents section. If the section is at
            // 20 and the offset is 100, the length is at 120 and the content begins at 124.
            const std::size_t start = bigEndian(bytes_, 12, 4) + bigEndian(entry, 10, 4);
            const std::string_view content = slice(bytes_, start + 4, bigEndian(bytes_, start, 4));
            files[path] = (flags & kZlibFlag) != 0 ? inflated(content) : std::string(content);
        }
    }

private:
    std::string_view node(std::size_t index) const {
        // Nodes have a fixed size, so their place follows from their number: in version 2, node 3
        // begins 66 bytes into the section.
        const std::size_t size = bigEndian(bytes_, 4, 4) >= 2 ? 22 : 14;  // version 2 added a date
        return slice(bytes_, bigEndian(bytes_, 8, 4) + index * size, size);
    }

    // A length, a hash, and UTF-16 units, of which we need only those of ASCII.
    std::string name(std::string_view entry) const {
        const std::size_t start = bigEndian(bytes_, 16, 4) + bigEndian(entry, 0, 4);
        std::string text(bigEndian(bytes_, start, 2), '\0');
        for (std::size_t i = 0; i < text.size(); ++i) {
            // The text begins 6 bytes in, after 2 of length and 4 of hash, and each unit takes 2.
            const std::size_t unit = bigEndian(bytes_, start + 6 + 2 * i, 2);
            text[i] = unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        return text;
    }

    // A view, so the archive's bytes must outlive this object. The collected files are copies and
    // may outlive both.
    std::string_view bytes_;
};

}  // namespace

std::map<std::string, std::string> unpackQtArchive(std::string_view archive) {
    std::map<std::string, std::string> files;
    Archive(archive).collect(0, "", files);
    return files;
}

}  // namespace bake
