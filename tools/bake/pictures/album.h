#pragma once

#include <map>
#include <string>

#include "bake/core/files.h"
#include "bake/raster/canvas.h"

namespace bake {

struct Credit {
    std::string author;
    std::string licence;
    std::string source;
};

// The photographs of monuments that come with GCompris. One is named "ARCHIVE/NAME", as in
// "explore_monuments/france/eiffelTower". Asking for one that is not there throws std::runtime_error.
class Album {
public:
    Album();

    static Path archiveOf(const std::string& photograph);
    Canvas picture(const std::string& photograph) const;
    Credit credit(const std::string& photograph) const;

private:
    const std::string& file(const std::string& name) const;

    std::map<std::string, std::string> files_;
};

}  // namespace bake
