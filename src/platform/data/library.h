#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/components/clip.h"
#include "platform/components/look.h"
#include "platform/data/definitions.h"

namespace pelvaro {

// Everything that scenes and scripts ask for by name. What is missing is a fault, unless it is only tried
// for, and comes back null or blank.
class Library {
public:
    Library(const Resources& resources, Log& log);

    // --- Resources, named without their endings.

    std::optional<std::string> tryText(const std::string& name) const;
    PicturePtr picture(const std::string& name);
    PicturePtr tryPicture(const std::string& name);

    // --- What the scene files define.

    MeshPtr mesh(const std::string& name);
    ClipPtr clip(const std::string& name);
    FontPtr font(const std::string& name);
    Material material(const std::string& name);

    const Definitions& definitions() const { return definitions_; }
    Log& log() const { return log_; }

    // Forgets the pictures that nothing shows any more.
    void releaseUnused();

private:
    template <class Value, class Read>
    Value defined(std::map<std::string, Value>& known, std::string_view kind, const std::string& name,
                  Read read);

    const Resources& resources_;
    Log& log_;
    Definitions definitions_;
    std::map<std::string, PicturePtr> pictures_;
    std::map<std::string, MeshPtr> meshes_;
    std::map<std::string, ClipPtr> clips_;
    std::map<std::string, FontPtr> fonts_;
    std::map<std::string, Material> materials_;
};

}  // namespace pelvaro
