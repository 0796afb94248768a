/*
 * Plays one seeded game and records what is needed to repeat it, or runs such a record again. The
 * driver carries out the commands, the watch checks the frames, and the player and the monkey take
 * turns until a match has been entered and the menu reached again. Commands go into the transcript
 * before they run, so a failing one is still in the script. A failure ends play but not the
 * report, which is read from the state where play stopped.
 */
#include "soak/soak_game.h"

#include "desktop/built_settings.h"
#include "drive/commands.h"
#include "drive/reports.h"
#include "game/game_state.h"
#include "platform/runtime.h"
#include "soak/monkey.h"
#include "soak/transcript.h"
#include "soak/watch.h"

namespace pelvaro {
namespace {

// The player's stretch between two of the monkey's, in frames.
constexpr int kShortestStretch = 5 * kFramesPerSecond;
constexpr int kLongestStretch = 3 * 60 * kFramesPerSecond;
constexpr int kMostActs = 60;

// Distinct draws for the setting, the player and the monkey of one seed.
constexpr std::uint64_t kPlayerDraws = 0x9e3779b97f4a7c15;
constexpr std::uint64_t kMonkeyDraws = 0xc2b2ae3d27d4eb4f;

// soakGame and replay both build their driver here, so a script runs again with the same seed and
// settings.
Driver makeDriver(const std::filesystem::path& assets, std::uint64_t seed) {
    return Driver({.assets = assets, .seed = seed, .settings = builtSettings()});
}

std::string describeEnding(Driver& driver) {
    std::string text = "frame " + std::to_string(driver.world().frame()) + " in " + driver.scene() + ":";
    for (const auto& [key, value] : driver.preferences().values()) {
        text += " " + key + "=";
        text += std::visit([](const auto& held) { return Json(held).dump(); }, value);
    }
    return text;
}

// Only the prefix is compared, so an answer need not be valid JSON to be judged.
bool isOk(const std::string& answer) { return answer.starts_with(R"({"ok":true)"); }

// The driver's message in an answer that is not ok, as the game wrote it: quotes in it are not escaped.
std::string errorIn(const std::string& answer) {
    // With exceptions off, a broken answer parses to a discarded value, which is no object, and
    // the whole answer is returned instead.
    const Json reply = Json::parse(answer, nullptr, false);
    const auto error = reply.is_object() ? reply.find("error") : reply.end();
    return error != reply.end() && error->is_string() ? error->get<std::string>() : answer;
}

class SoakedGame {
public:
    SoakedGame(const std::filesystem::path& assets, std::uint64_t seed, const Setting& setting)
        : driver_(makeDriver(assets, seed)),
          watch_(driver_),
          player_(driver_, setting.habits, seed ^ kPlayerDraws),
          monkey_(driver_, seed ^ kMonkeyDraws),
          random_(seed ^ kMonkeyDraws ^ kPlayerDraws),
          setting_(setting) {
        driver_.beforeCommand = [this](const std::string& command) { script_.add(command); };
        driver_.afterFrame = [this] { watch_.check(); };
    }

    void play();
    void fillIn(SoakOutcome& outcome);

private:
    void command(const std::string& line);
    // The scene can also be the menu before the first match, hence the count.
    bool isDone() { return watch_.matches() > 0 && driver_.scene() == "Menu"; }
    void playFor(int frames);

    Transcript script_;
    // Members are built in this order: the watch, the player and the monkey take the driver, so it
    // must stand before them.
    Driver driver_;
    Watch watch_;
    Player player_;
    Monkey monkey_;
    Random random_;
    Setting setting_;
};

void SoakedGame::command(const std::string& line) {
    script_.add(line);
    const std::string answer = runCommand(driver_, line);
    if (!isOk(answer)) throw std::runtime_error(line + ": " + errorIn(answer));
}

void SoakedGame::play() {
    for (const std::string& line : preparations(setting_)) command(line);
    // With three stretches, the first two are followed by a way to the menu only on a draw of 0,
    // the last one without a draw, since the counter is then 1.
    for (int monkeys = setting_.monkeys; monkeys > 0; --monkeys) {
        playFor(random_.range(kShortestStretch, kLongestStretch));
        monkey_.romp(random_.range(1, kMostActs));
        monkey_.leave();
        // What a person would do: launch a game that has ended.
        if (driver_.hasQuit()) driver_.restart();
        // Sometimes the player plays on in the state that the monkey left.
        if (monkeys == 1 || random_.range(0, 2) == 0) player_.goToMenu();
    }
    player_.playUntil([this] { return isDone(); });
    player_.goToMenu();
}

void SoakedGame::playFor(int frames) {
    // Taken anew for each stretch, because a restart counts the world's frames from 0 again.
    const std::int64_t until = driver_.world().frame() + frames;
    player_.playUntil([&] { return isDone() || driver_.world().frame() >= until; });
}

void SoakedGame::fillIn(SoakOutcome& outcome) {
    outcome.script = script_.lines();
    outcome.matches = watch_.matches();
    outcome.frames = watch_.frames();
    outcome.wins = driver_.game().state().progress.player.gamesWon;
    outcome.ending = describeEnding(driver_);
}

}  // namespace

SoakOutcome soakGame(const std::filesystem::path& assets, std::uint64_t seed, const SettingChoice& choice) {
    SoakOutcome outcome{.seed = seed, .setting = drawSetting(seed, choice)};
    SoakedGame game(assets, seed, outcome.setting);
    try {
        game.play();
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    // A second try, so that a failed game still gets its script and ending. value_or keeps the
    // failure of play when both fail.
    try {
        game.fillIn(outcome);
    } catch (const std::exception& error) {
        outcome.failure = outcome.failure.value_or(error.what());
    }
    return outcome;
}

Replay replay(const std::filesystem::path& assets, std::uint64_t seed,
              const std::vector<std::string>& script) {
    Driver driver = makeDriver(assets, seed);
    Watch watch(driver);
    driver.afterFrame = [&] { watch.check(); };
    Replay replay;
    for (const std::string& line : script) {
        const std::string answer = runCommand(driver, line);
        if (isOk(answer)) continue;
        // The ending below then shows the game as this line left it.
        replay.failure = errorIn(answer);
        break;
    }
    replay.ending = describeEnding(driver);
    return replay;
}

}  // namespace pelvaro
