/*
 * Turns a seed into a player's habits and the contents of a save file, and turns that setting into
 * driver commands and a line of text. One generator feeds the draws in a fixed order, so the same
 * seed with the same choice gives the same setting. A fixed skill or level replaces the drawn one
 * only after the draw. The skill names serve both directions, from value to text and back.
 */
#include "soak/setting.h"

#include "content/language.h"
#include "progress/items.h"
#include "progress/levels.h"

namespace pelvaro {
namespace {

constexpr std::array kLevels{1, 5, 10, 80};
// kSkillNames runs parallel to this array. nameOf indexes it by the enum's value and skillNamed by
// position, so both arrays must follow the order of Skill.
constexpr std::array kSkills{Skill::Perfect, Skill::Average, Skill::Guessing, Skill::Absent};
constexpr std::array<std::string_view, 4> kSkillNames{"perfect", "average", "guessing", "absent"};

template <class Table>
auto pick(Random& random, const Table& table) {
    // Counts on range leaving out its upper bound: four entries give 0 to 3, and at() would throw
    // on 4.
    return table.at(static_cast<std::size_t>(random.range(0, static_cast<int>(table.size()))));
}

bool oneIn(Random& random, int chances) { return random.range(0, chances) == 0; }

// What the last level needed, as the game itself would have stored it on the way up.
int previousNeed(int level) {
    PlayerInfo player;
    // For level 5 the last pass runs at level 4 and leaves that level's need; for level 1 the loop
    // does not run and the default stays.
    for (player.level = 1; player.level < level; ++player.level) player.prevLevelExp = experienceNeed(player);
    return player.prevLevelExp;
}

Skill drawSkill(Random& random) {
    // A player that lets every question run out makes for the longest matches, and so is rare.
    return oneIn(random, 10) ? Skill::Absent : pick(random, std::array{kSkills[0], kSkills[1], kSkills[2]});
}

Habits drawHabits(Random& random, Skill skill) {
    // Braced initialisers are evaluated left to right, so reordering the fields would change what
    // a seed draws.
    return {.skill = skill,
            .takesShortcuts = oneIn(random, 2),
            .spins = oneIn(random, 2),
            .usesHelps = oneIn(random, 2),
            .usesTraps = oneIn(random, 2),
            .buysEnergy = !oneIn(random, 3)};
}

}  // namespace

Setting drawSetting(std::uint64_t seed, const SettingChoice& choice) {
    Random random(seed);
    Setting setting;
    // Drawn even when the choice fixes the skill, so that the draws after it stay the same for the
    // seed; value_or does likewise for the level.
    const Skill skill = drawSkill(random);
    setting.habits = drawHabits(random, choice.skill.value_or(skill));
    setting.level = choice.level.value_or(pick(random, kLevels));
    setting.coins = pick(random, std::array{0, 3, 60, 1000, 250000});
    setting.energy = pick(random, std::array{0, 1, 4, kFullEnergy});
    // 0 stands twice among the five entries, which doubles its chance.
    for (int& count : setting.items) count = pick(random, std::array{0, 0, 1, 3, 40});
    setting.language = std::string(pick(random, kLanguageCodes));
    // Above level 1 the short circuit makes no draw. At level 1, one draw in three leaves a first
    // match.
    setting.veteran = setting.level > 1 || !oneIn(random, 3);
    setting.monkeys = choice.monkey ? random.range(1, 5) : 0;
    return setting;
}

std::vector<std::string> preparations(const Setting& setting) {
    std::vector<std::string> lines{
        "set PlayerInfo text 0",
        "set name text Soaker",
        "set " + std::string(kLanguageKey) + " text " + setting.language,
    };
    const auto set = [&](ProfileCount field, int value) {
        lines.push_back("set " + std::string(profileKey(field)) + " int " + std::to_string(value));
    };
    set(&PlayerInfo::level, setting.level);
    set(&PlayerInfo::prevLevelExp, previousNeed(setting.level));
    set(&PlayerInfo::coins, setting.coins);
    set(&PlayerInfo::energy, setting.energy);
    // The counts pair with kItemKinds by position alone.
    for (std::size_t item = 0; item < kItemKinds.size(); ++item)
        set(kItemKinds.at(item).count, setting.items.at(item));
    if (setting.veteran) {
        lines.emplace_back("set Tutorial int 1");
        lines.emplace_back("set FirstGame int 1");
    }
    return lines;
}

std::string describe(const Setting& setting) {
    const Habits& habits = setting.habits;
    std::string text = nameOf(habits.skill) + " player at level " + std::to_string(setting.level) + ", " +
                       std::to_string(setting.coins) + " coins, " + std::to_string(setting.energy) +
                       " energy, items";
    for (const int count : setting.items) text += " " + std::to_string(count);
    text += ", language " + setting.language;
    if (!setting.veteran) text += ", first match";
    for (const auto& [habit, name] : {std::pair{habits.takesShortcuts, "shortcuts"},
                                      {habits.spins, "spins"},
                                      {habits.usesHelps, "helps"},
                                      {habits.usesTraps, "traps"},
                                      {habits.buysEnergy, "buys energy"}}) {
        if (habit) text += std::string(", ") + name;
    }
    return text + ", " + std::to_string(setting.monkeys) + " monkeys";
}

std::string nameOf(Skill skill) { return std::string(kSkillNames.at(static_cast<std::size_t>(skill))); }

std::optional<Skill> skillNamed(std::string_view name) {
    for (std::size_t index = 0; index < kSkills.size(); ++index) {
        if (kSkillNames.at(index) == name) return kSkills.at(index);
    }
    return std::nullopt;
}

}  // namespace pelvaro
