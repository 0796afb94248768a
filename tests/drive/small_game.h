/*
 * Builds a small assets folder on disk for a drive test: the constructor copies parts of the baked
 * assets and writes the scene, and options() points a Driver at the result. The folder belongs to
 * the object, so keep it alive while a Driver uses it.
 */
#pragma once

#include <fstream>

#include "content/host_texts.h"
#include "drive/driver.h"
#include "support/folders.h"

namespace pelvaro {

// The baked pictures, fonts and host prefabs, with a first scene of the test's own in place of the game's.
class SmallGame {
public:
    explicit SmallGame(const std::string& objects = "") {
        // Copying does not create missing parents, and three of the parts go below scenes.
        std::filesystem::create_directories(folder_.path() / "scenes");
        for (const char* part :
             {"fonts", "ui", "_landmark", "scenes/fonts.xml", "scenes/host", "scenes/common"}) {
            std::filesystem::copy(bakedAssets() / part, folder_.path() / part,
                                  std::filesystem::copy_options::recursive);
        }
        for (const auto& language : std::filesystem::directory_iterator(bakedAssets() / "XMLs")) {
            const std::filesystem::path texts = language.path() / (std::string(kHostTexts) + ".xml");
            if (!std::filesystem::exists(texts)) continue;
            const std::filesystem::path copy = folder_.path() / "XMLs" / language.path().filename();
            std::filesystem::create_directories(copy);
            std::filesystem::copy(texts, copy);
        }
        // `objects` goes into the scene as raw XML, after the camera, so it must be well-formed
        // elements. The temporary stream closes with this statement, which leaves the file
        // complete.
        std::ofstream(folder_.path() / "scenes/test.xml") << R"(<definitions><scene name="Intro">
                    <object name="Main Camera" at="0 0 -60"><camera size="5.4" main="true" background="space"/></object>)"
                                                          << objects << "</scene></definitions>";
    }

    DriverOptions options() const { return {.assets = folder_.path()}; }

private:
    ScratchFolder folder_;
};

}  // namespace pelvaro
