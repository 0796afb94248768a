/*
 * Reads a script's values from its scene node, as plain values, object handles or library assets;
 * node and owner are held by reference, so a script must read what it needs while both exist.
 */
#include "platform/scene/script_registry.h"

#include "platform/data/library.h"
#include "platform/data/read_components.h"
#include "platform/scene/world.h"

namespace pelvaro {

std::string ScriptSettings::text(std::string_view key, std::string_view otherwise) const {
    return node_.text(key, otherwise);
}

float ScriptSettings::number(std::string_view key, float otherwise) const {
    return node_.number(key, otherwise);
}

ObjectRef ScriptSettings::object(std::string_view key) const { return readReference(node_, key, owner_); }

// Unlike text and number, this has no fallback to pass: the key goes through required before the
// library is asked.
Material ScriptSettings::material(std::string_view key) const {
    return owner_.world().library().material(node_.required(key));
}

MeshPtr ScriptSettings::mesh(std::string_view key) const {
    return owner_.world().library().mesh(node_.required(key));
}

FontPtr ScriptSettings::font(std::string_view key) const {
    return owner_.world().library().font(node_.required(key));
}

}  // namespace pelvaro
