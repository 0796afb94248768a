/*
 * Unpacks the GCompris archives once, in the constructor, and keeps the files of their monument
 * folders in one map in memory. Pictures and credits are then looked up there under names that
 * begin with the archive's own, so the constructor and the lookups must form those names alike.
 * After construction nothing changes the map.
 */
#include "bake/pictures/album.h"

#include <stdexcept>

#include "bake/pictures/qt_archive.h"
#include "bake/raster/codecs.h"
#include "bake/text/table.h"

namespace bake {
namespace {

// Each archive, with the folder in it that holds the monuments and the README that credits them.
constexpr std::pair<const char*, std::string_view> kArchives[] = {
    {"explore_monuments", "/gcompris/src/activities/explore_monuments/resource"},
    {"categorization", "/gcompris/src/activities/categorization/resource/images/monuments"},
};

std::string archiveName(const std::string& photograph) { return photograph.substr(0, photograph.find('/')); }

}  // namespace

Album::Album() {
    for (const auto& [archive, folder] : kArchives) {
        for (auto& [path, bytes] : unpackQtArchive(readFile(archiveOf(archive)))) {
            // The folder gives way to the archive's name:
            // ".../explore_monuments/resource/france/a.webp" is kept as
            // "explore_monuments/france/a.webp". Files outside the folder are dropped.
            if (path.starts_with(folder)) files_[archive + path.substr(folder.size())] = std::move(bytes);
        }
    }
}

Path Album::archiveOf(const std::string& photograph) {
    return Path("/usr/share/gcompris-qt/rcc") / (archiveName(photograph) + ".rcc");
}

Canvas Album::picture(const std::string& photograph) const { return decodeWebp(file(photograph + ".webp")); }

// The README has a paragraph for each photograph: "Key: value" lines, and last the file's name.
Credit Album::credit(const std::string& photograph) const {
    const std::string archive = archiveName(photograph);
    const std::string fileName = photograph.substr(archive.size() + 1) + ".webp";
    std::map<std::string, std::string> fields;
    for (const std::string& line : split(file(archive + "/README"), '\n')) {
        // The fields gathered so far belong to this file, because its name ends the paragraph. A
        // licence is required; a missing author or source comes back empty.
        if (line == fileName && fields.contains("License")) {
            return {fields["Copyright"], fields["License"], fields["Source"]};
        }
        // Without this, a photograph that lacks a licence would inherit the one from the paragraph
        // before.
        if (line.empty()) fields.clear();
        if (const std::size_t colon = line.find(": "); colon != std::string::npos) {
            fields[line.substr(0, colon)] = line.substr(colon + 2);
        }
    }
    throw std::runtime_error("no licence is given for the photograph " + photograph);
}

const std::string& Album::file(const std::string& name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) throw std::runtime_error("GCompris has no " + name);
    return found->second;
}

}  // namespace bake
