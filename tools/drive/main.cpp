/*
 * Lets another program or a person play the game through standard input and output, one command a
 * line and one line of JSON in answer. The log goes to standard error, apart from the answers. The
 * exit code is 0 at the end of the input, 1 after an exception and 2 for bad options.
 */
#include <iostream>
#include <span>

#include "desktop/built_settings.h"
#include "desktop/files/places.h"
#include "drive/commands.h"
#include "drive/option_pairs.h"
#include "platform/base/strings.h"

namespace pelvaro {
namespace {

std::optional<DriverOptions> parseOptions(std::span<char*> arguments) {
    DriverOptions options;
    const bool read = readOptionPairs(arguments, [&](std::string_view name, std::string_view value) {
        // Name and value must both fit: "--seed abc" falls through to the last branch and is
        // refused.
        if (const auto seed = parseInt64(value); name == "--seed" && seed) {
            options.seed = *seed;
        } else if (const auto size = parseShotSize(value); name == "--size" && size) {
            options.shotSize = *size;
        } else if (name == "--save") {
            options.saveFolder = value;
        } else {
            return false;
        }
        return true;
    });
    return read ? std::optional(options) : std::nullopt;
}

void drive(DriverOptions options) {
    options.assets = findAssets();
    options.settings = builtSettings();
    options.log = [](std::string_view line) { std::cerr << line << '\n'; };
    Driver driver(std::move(options));
    // endl flushes each answer, or a program waiting on the other end of a pipe might not get it.
    for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(driver, line) << std::endl;
}

}  // namespace
}  // namespace pelvaro

int main(int argc, char** argv) try {
    const auto options = pelvaro::parseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "usage: pelvaro-drive [--seed N] [--save DIR] [--size WxH]\n";
        return 2;
    }
    pelvaro::drive(*options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "pelvaro-drive: " << error.what() << '\n';
    return 1;
}
