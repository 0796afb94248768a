// The save file's values, as the menu or the match finds them when it opens. The input is text: the scene,
// then one value a line, as "KEY int NUMBER" or "KEY text TEXT". A number that cannot be read is stored as a
// text, and lines of another form are left out.

#include "fuzz_game.h"
#include "platform/base/strings.h"

using namespace pelvaro;

namespace {

void store(Preferences& preferences, std::string_view line) {
    const std::size_t afterKey = line.find(' ');
    if (afterKey == std::string_view::npos) return;
    const std::string key(line.substr(0, afterKey));
    const std::string_view rest = line.substr(afterKey + 1);
    const std::optional<int> number = parseInt(rest.substr(std::min<std::size_t>(4, rest.size())));
    if (rest.starts_with("int ") && number) {
        preferences.setInt(key, *number);
    } else if (rest.starts_with("int ") || rest.starts_with("text ")) {
        preferences.setString(key, std::string(rest.substr(rest.find(' ') + 1)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = split(textOf(data, size), "\n");
    Driver& game = fuzzedGame("Menu");
    Preferences& preferences = game.preferences();
    preferences.removeAll();
    for (std::size_t index = 1; index < lines.size(); ++index) store(preferences, lines[index]);
    game.world().loadScene(lines.front() == "play" ? "Play" : "Menu");
    game.step(3);
    stopAtFaults(game);
    return 0;
}
