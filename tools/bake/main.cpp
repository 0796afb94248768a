/*
 * Turns three folders named on the command line into one plan of baking jobs, runs it, and prints
 * each failure on the error stream. Planning gathers the jobs; bake::run then does them and hands
 * back the failures as texts. The exit code is 0 without failures, 1 with them or after an
 * exception, and 2 for a wrong number of arguments.
 */
#include <iostream>

#include "bake/core/plan.h"
#include "bake/credits/credits.h"
#include "bake/drawings/drawings.h"
#include "bake/fonts/fonts.h"
#include "bake/globe/globe.h"
#include "bake/interface/interface.h"
#include "bake/pictures/pictures.h"
#include "bake/questions/questions.h"
#include "bake/route/route.h"
#include "bake/sound/sound.h"

namespace {

void planScenes(bake::Plan& plan) {
    const bake::Path data = plan.folders.data();
    for (const bake::Path& file : bake::filesBelow(data / "scenes")) {
        // The asset keeps its path below the data folder, so data/scenes/a.xml becomes
        // scenes/a.xml.
        plan.addCopy(file, file.lexically_relative(data).string());
    }
}

// The slowest subjects come first, so that the quick ones fill the cores at the end.
bake::Plan makePlan(bake::Folders folders) {
    bake::Plan plan{std::move(folders)};
    bake::planSound(plan);
    bake::planPictures(plan);
    bake::planGlobe(plan);
    bake::planDrawings(plan);
    bake::planLanguageBadges(plan);
    bake::planQuestions(plan);
    bake::planRoute(plan);
    bake::planInterface(plan);
    bake::planFonts(plan);
    bake::planCredits(plan);
    planScenes(plan);
    plan.addCopy(plan.folders.data() / "texts/privacy_policy.xml", "privacy_policy.xml");
    return plan;
}

}  // namespace

int main(int argc, char** argv) try {
    // The program's own name is counted too, so three folders make four.
    if (argc != 4) {
        std::cerr << "usage: pelvaro-bake SOURCE_TREE NODE_MODULES ASSETS\n";
        return 2;
    }
    const std::vector<std::string> failures = bake::run(makePlan({argv[1], argv[2], argv[3]}));
    for (const std::string& failure : failures) std::cerr << failure << '\n';
    return failures.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
