// pelvaro-tour LANGUAGE FOLDER [--size WxH] [--seed N]: plays through the game in that language and leaves a
// picture of every screen and panel in the folder. What it could not reach, it names at the end.
#include <iostream>
#include <span>

#include "content/language.h"
#include "desktop/built_settings.h"
#include "desktop/files/places.h"
#include "drive/option_pairs.h"
#include "platform/base/strings.h"
#include "tour/tour.h"

namespace pelvaro {
namespace {

struct TourOptions {
    std::string language;
    std::filesystem::path folder;
    DriverOptions driver;
};

std::optional<TourOptions> parseOptions(std::span<char*> arguments) {
    if (arguments.size() < 2) return std::nullopt;
    TourOptions options{.language = arguments[0], .folder = arguments[1]};
    // Codes carry a leading underscore, which the user may leave out: "de" and "_de" choose alike.
    if (!options.language.starts_with('_')) options.language.insert(0, "_");
    // languageIndex answers with the number of languages for a code that it does not know.
    if (languageIndex(options.language) == static_cast<int>(kLanguageCodes.size())) return std::nullopt;
    options.driver.shotSize = {1920, 1080};
    const bool read =
        readOptionPairs(arguments.subspan(2), [&](std::string_view name, std::string_view value) {
            // An unknown name and a known name whose value does not parse both fall through to
            // false, which makes the whole command line invalid.
            if (const auto size = parseShotSize(value); name == "--size" && size) {
                options.driver.shotSize = *size;
            } else if (const auto seed = parseInt64(value); name == "--seed" && seed) {
                options.driver.seed = *seed;
            } else {
                return false;
            }
            return true;
        });
    return read ? std::optional(options) : std::nullopt;
}

int tour(TourOptions options) {
    options.driver.assets = findAssets();
    options.driver.settings = builtSettings();
    options.driver.log = [](std::string_view line) { std::cerr << line << '\n'; };
    // Only the driver's part is moved away; the folder and the language are still read below.
    Driver driver(std::move(options.driver));
    Tour tour(driver, options.folder);
    // The order matters: the ring is left by the play button that menu() taps, and the matches
    // start from the menu.
    tour.chooseLanguage(options.language);
    tour.menu();
    tour.firstMatch();
    tour.lostMatch();
    tour.moreMatches();
    tour.relaunch();

    // The findings go to standard output, the progress to standard error.
    std::cout << tour.taken() << " pictures in " << options.folder.string() << '\n';
    for (const std::string& missed : tour.missed()) std::cout << "not reached: " << missed << '\n';
    for (const std::string& note : tour.notes()) std::cout << "look at: " << note << '\n';
    for (const std::string& fault : driver.faults()) std::cout << "fault: " << fault << '\n';
    // Anything missed, noted or logged as a fault gives status 1; a wrong command line gives 2.
    return tour.missed().empty() && tour.notes().empty() && driver.faults().empty() ? 0 : 1;
}

}  // namespace
}  // namespace pelvaro

// The try covers the whole body, the parsing of the options included.
int main(int argc, char** argv) try {
    auto options = pelvaro::parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: pelvaro-tour LANGUAGE FOLDER [--size WxH] [--seed N]\n"
                     "LANGUAGE is one of:";
        // Drops the underscore, which parseOptions puts back.
        for (std::string_view code : pelvaro::kLanguageCodes) std::cerr << ' ' << code.substr(1);
        std::cerr << '\n';
        return 2;
    }
    return pelvaro::tour(std::move(*options));
} catch (const std::exception& error) {
    std::cerr << "pelvaro-tour: " << error.what() << '\n';
    return 1;
}
