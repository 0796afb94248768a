/*
 * Plans the one job that writes CREDITS.txt. The table of landmarks is read while planning,
 * because the photographs it names decide which archives are inputs. When the job runs, it joins
 * the list of sources, a credit for each photograph and the full licence texts, in that order.
 */
#include "bake/credits/credits.h"

#include <sstream>

#include "bake/pictures/album.h"
#include "bake/pictures/landmarks.h"

namespace bake {
namespace {

std::string heading(const std::string& title) {
    // The underline is as long as the title in bytes, which fits plain ASCII titles: "Photographs"
    // gets 11 signs.
    return "\n\n" + title + '\n' + std::string(title.size(), '=') + '\n';
}

std::string creditPhotographs(const std::vector<Landmark>& landmarks) {
    const Album album;
    std::ostringstream text;
    for (const Landmark& landmark : landmarks) {
        // A landmark may have no photograph, and then there is nobody to credit.
        if (landmark.photograph.empty()) continue;
        const Credit credit = album.credit(landmark.photograph);
        text << '\n'
             << assetOf(landmark) << ": " << credit.author << ", " << credit.licence << "\n  "
             << credit.source << '\n';
    }
    return text.str();
}

std::string licenceTexts(const Folders& folders) {
    const std::pair<const char*, Path> licences[] = {
        {"MIT licence", folders.data() / "credits/mit.txt"},
        {"BSD 3-Clause licence", folders.data() / "credits/bsd_3_clause.txt"},
        {"Unicode licence", folders.packages / "cldr-core/LICENSE"},
        {"SIL Open Font License", folders.packages / "@expo-google-fonts/nunito/LICENSE_FONT"},
        {"Apache License", "/usr/share/common-licenses/Apache-2.0"},
    };
    std::string text;
    // readFile throws if a text is missing, so the job fails rather than leave out a licence.
    for (const auto& [title, file] : licences) text += heading(title) + '\n' + readFile(file);
    return text;
}

}  // namespace

void planCredits(Plan& plan) {
    const Folders folders = plan.folders;
    const Path table = folders.data() / "facts/landmarks.tsv";
    const std::vector<Landmark> landmarks = readLandmarks(table);
    // The lock file stands for the licence texts that come from packages.
    std::vector<Path> inputs{folders.data() / "credits", table, folders.lockFile(), folders.code("credits"),
                             folders.code("pictures")};
    // The authors and licences come with the photographs.
    for (const Landmark& landmark : landmarks) {
        if (!landmark.photograph.empty()) inputs.push_back(Album::archiveOf(landmark.photograph));
    }
    // The job runs after this function has returned, so it captures copies of the folders and
    // landmarks.
    plan.add({"credits", inputs, [=](Output& output) {
                  output.write("CREDITS.txt", readFile(folders.data() / "credits/sources.txt") +
                                                  heading("Photographs") + creditPhotographs(landmarks) +
                                                  licenceTexts(folders));
              }});
}

}  // namespace bake
