/*
 * Finds pictures, meshes, clips, fonts and materials by name and keeps them, so that a second
 * request gets the stored one. Pictures come straight from the resources. The rest go through
 * `defined`, which expands the definition, hands it to the reader of its kind and then reports the
 * attributes left unread. A reader is given the library, so one definition may ask for another
 * while it is being read.
 */
#include "platform/data/library.h"

#include "platform/base/strings.h"
#include "platform/data/read_clip.h"
#include "platform/data/read_look.h"

namespace pelvaro {

Library::Library(const Resources& resources, Log& log)
    : resources_(resources), log_(log), definitions_(resources, log) {}

std::optional<std::string> Library::tryText(const std::string& name) const {
    return resources_.read(name + ".xml");
}

PicturePtr Library::picture(const std::string& name) {
    PicturePtr found = tryPicture(name);
    if (!found) log_.fault("no picture " + inQuotes(name));
    return found;
}

PicturePtr Library::tryPicture(const std::string& name) {
    // A miss leaves a null entry, so the next request tries both endings again; the PNG is
    // preferred.
    PicturePtr& known = pictures_[name];
    if (!known) known = resources_.picture(name + ".png");
    if (!known) known = resources_.picture(name + ".jpg");
    return known;
}

template <class Value, class Read>
Value Library::defined(std::map<std::string, Value>& known, std::string_view kind, const std::string& name,
                       Read read) {
    // The entry stays blank while it is read, which ends a definition that refers to itself.
    const auto [entry, isNew] = known.try_emplace(name);
    // This also returns the blank entry of a name that failed before, so its fault is logged only
    // once.
    if (!isNew) return entry->second;
    if (const std::optional<Node> node = definitions_.expanded(kind, name); node && node->tag == "mistake") {
        node->reject();
    } else if (node) {
        // The reader may add entries to this same map, which is fine because a std::map leaves
        // `entry` valid when it grows.
        entry->second = read(*node, *this);
        node->checkAllRead();
    } else {
        log_.fault("no " + std::string(kind) + ' ' + inQuotes(name));
    }
    return entry->second;
}

MeshPtr Library::mesh(const std::string& name) { return defined(meshes_, "mesh", name, readMesh); }

ClipPtr Library::clip(const std::string& name) { return defined(clips_, "clip", name, readClip); }

FontPtr Library::font(const std::string& name) { return defined(fonts_, "font", name, readFont); }

Material Library::material(const std::string& name) {
    return defined(materials_, "material", name, [&name](const Node& node, Library& library) {
        Material material = readMaterial(node, library, Shading::Flat);
        material.name = name;
        return material;
    });
}

void Library::releaseUnused() {
    // A count of 1 is the map's own pointer. The null entries of failed lookups count 0 and go as
    // well.
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace pelvaro
