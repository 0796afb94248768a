/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. The
 * line is split into words, a row of the command table is chosen by its name and its number of
 * words, and the row's function runs on a Call that holds the driver, the words and the answer to
 * fill. Functions report failure by throwing, and answerTo turns each std::exception into an
 * answer with "ok" false, so a bad line does not end the session.
 */
#include "drive/commands.h"

#include <algorithm>
#include <array>

#include "drive/reports.h"
#include "drive/words.h"
#include "platform/data/library.h"
#include "platform/runtime.h"

namespace pelvaro {
namespace {

// One command as it is carried out. What it puts into `answer` follows "ok".
struct Call {
    Driver& driver;
    const Words& words;
    Json answer = Json::object();
};

struct Command {
    // Matching counts the words of this text, so a space in it means one more argument: "net
    // on|off" takes one, "tap X Y" takes two.
    std::string_view usage;  // its name, then a word for each argument
    void (*run)(Call&);
};

void step(Call& call) {
    const int frames = call.words.integer(0);
    if (frames < 0) throw std::runtime_error("frames cannot be taken back");
    call.driver.step(frames);
}

void setPreference(Call& call) {
    Preferences& preferences = call.driver.preferences();
    if (call.words.choice(1, "int", "text")) {
        preferences.setInt(call.words.text(0), call.words.integer(2));
    } else {
        preferences.setString(call.words.text(0), call.words.text(2));
    }
    // Saved by the command itself, since `set` runs without asking for the game first.
    preferences.save();
}

void send(Call& call) {
    const Words& words = call.words;
    // count() leaves out the command's name, so a count of 3 means that TEXT was given. Without it
    // an empty text is sent.
    call.driver.send(words.text(0), words.text(1), words.count() > 2 ? words.text(2) : "");
}

void stats(Call& call) {
    const DrawStats stats = call.driver.drawStats();
    call.answer = {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

// --- For those who author scenes.

template <class Part>
Part& partOf(Call& call, const std::string& kind) {
    // Both `clip` and `text` name their object in the first word.
    const std::string& name = call.words.text(0);
    const ObjectRef object = call.driver.world().tryFind(name);
    if (!object) throw std::runtime_error("there is no active object " + inQuotes(name));
    Part* part = object->tryGet<Part>();
    if (part == nullptr) throw std::runtime_error(inQuotes(name) + " has no " + kind);
    return *part;
}

void playClip(Call& call) {
    auto& animation = partOf<Animation>(call, "animation");
    const std::string& clip = call.words.text(1);
    if (!animation.hasClip(clip)) throw std::runtime_error("it has no clip " + inQuotes(clip));
    // Only the form with TIME has a third argument: it holds the clip at that time instead of
    // playing it.
    if (call.words.count() > 2) {
        animation.hold(clip, call.words.number(2));
    } else {
        animation.playForwards(clip);
    }
    // No frame passes in this command, so the animation is sampled here and not left to the next
    // step.
    animation.sample();
}

// Looks the name up among the library's definitions first, so that an unknown scene or prefab is
// answered with its name and never reaches loadScene or instantiate.
const std::string& definedName(Call& call, const std::string& kind) {
    const std::string& name = call.words.text(0);
    const std::vector<std::string> names = call.driver.world().library().definitions().names(kind);
    if (std::ranges::find(names, name) == names.end()) {
        throw std::runtime_error("there is no " + kind + " " + inQuotes(name));
    }
    return name;
}

// Rows that share a name must differ in their number of words, for the first that fits is taken:
// of two with the same count, the second would never run.
constexpr auto kCommands = std::to_array<Command>({
    {"step N", step},
    {"tap NAME", [](Call& call) { call.driver.tap(call.words.text(0)); }},
    {"tap X Y", [](Call& call) { call.driver.tap(call.words.point()); }},
    {"press X Y", [](Call& call) { call.driver.press(call.words.point()); }},
    {"move X Y", [](Call& call) { call.driver.move(call.words.point()); }},
    {"release", [](Call& call) { call.driver.release(); }},
    {"back", [](Call& call) { call.driver.back(); }},
    {"type TEXT", [](Call& call) { call.driver.type(call.words.text(0)); }},
    {"background", [](Call& call) { call.driver.setInBackground(true); }},
    {"foreground", [](Call& call) { call.driver.setInBackground(false); }},
    {"restart", [](Call& call) { call.driver.restart(); }},
    {"send OBJECT METHOD", send},
    {"send OBJECT METHOD TEXT", send},
    {"clock D/M/Y/H/M", [](Call& call) { call.driver.setClock(call.words.text(0)); }},
    {"net on|off", [](Call& call) { call.driver.setNetwork(call.words.choice(0, "on", "off")); }},
    {"set KEY int|text VALUE", setPreference},
    {"pref KEY", [](Call& call) { call.answer = preferenceReport(call.driver, call.words.text(0)); }},
    {"calls", [](Call& call) { call.answer["calls"] = call.driver.takeCalls(); }},
    {"look", [](Call& call) { call.answer = lookReport(call.driver); }},
    {"race", [](Call& call) { call.answer = raceReport(call.driver); }},
    {"shot FILE", [](Call& call) { call.driver.shot(call.words.text(0)); }},
    {"stats", stats},
    {"scene NAME", [](Call& call) { call.driver.world().loadScene(definedName(call, "scene")); }},
    {"spawn PREFAB", [](Call& call) { call.driver.world().instantiate(definedName(call, "prefab")); }},
    {"clip OBJECT CLIP", playClip},
    {"clip OBJECT CLIP TIME", playClip},
    {"text OBJECT TEXT", [](Call& call) { partOf<TextMesh>(call, "text").text = call.words.text(1); }},
});

// Gathers the usage of each row with the right name while it looks for one of the right length.
// Thus "tap 1 2 3" fits neither row and fails with "usage: tap NAME, or tap X Y", while an unknown
// name leaves the text empty and gets a message of its own.
const Command& commandFor(const Words& given) {
    std::string usages;
    for (const Command& command : kCommands) {
        const std::vector<std::string_view> form = words(command.usage);
        if (form.front() != given.command()) continue;
        if (form.size() == given.count() + 1) return command;
        usages += usages.empty() ? "usage: " : ", or ";
        usages += command.usage;
    }
    throw std::runtime_error(usages.empty() ? "there is no command " + inQuotes(given.command()) : usages);
}

bool preparesLaunch(const std::string& command) {
    return command == "set" || command == "clock" || command == "net";
}

Json answerTo(Driver& driver, const std::string& line) try {
    const Words words(line);
    const Command& command = commandFor(words);
    // Asking for the game launches it if need be. The three preparing commands skip this, so that
    // what they set is in place before the launch.
    if (!preparesLaunch(words.command())) driver.game();
    Call call{driver, words};
    command.run(call);
    Json answer{{"ok", true}};
    // Merged in after "ok", so a command that put a key of that name into its answer would
    // overwrite it.
    answer.update(call.answer);
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

std::string runCommand(Driver& driver, const std::string& line) {
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
    // characters; by default dump would throw, and here that would be outside answerTo's catch.
    return answerTo(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pelvaro
