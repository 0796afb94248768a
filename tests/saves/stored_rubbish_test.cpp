/*
 * Starts the game on save files that hold unusable values and checks that it still runs. Values
 * are written as a preference table into a scratch folder, a driver is launched on that folder,
 * and the preferences it then holds are read back. One test spoils every stored key at once and
 * plays a match. The other spoils one key at a time in a played save and compares the earned
 * values with those of an unspoiled launch.
 */
#include <gmock/gmock.h>

#include <climits>

#include "desktop/files/preference_table.h"
#include "desktop/files/save_file.h"
#include "player/player.h"
#include "support/folders.h"
#include "support/stored_keys.h"

namespace pelvaro {
namespace {

using testing::IsEmpty;

struct Rubbish {
    // Ends up in the name of the parameterised test, where GoogleTest takes only letters, digits
    // and underscores, and no duplicates.
    const char* name;
    PreferenceValue value;
};

const std::vector<Rubbish>& rubbish() {
    static const std::vector<Rubbish> kinds{
        {"Number", 7},
        {"Text", std::string("7 and more")},
        {"LargestNumber", INT_MAX},
        {"SmallestNumber", INT_MIN},
        {"MinusOne", -1},
        {"EmptyText", std::string()},
        {"NoUtf8", std::string("\xff\xfe|\xc3|1\x80")},
        {"LongText", std::string(100000, '9')},
        {"HugeNumbersInAList", std::string("99999999999|-99999999999|2147483648|-1|x")},
    };
    return kinds;
}

// What a player has earned, which a bad value elsewhere must leave alone.
constexpr std::array kEarned{"coins",  "totalExpiriance", "gamesWon", "answeredQuestions",
                             "tokens", "shortcuts",       "name"};

class StoredRubbish : public testing::Test {
protected:
    // The save file after the first match.
    static const PreferenceValues& playedSave() {
        // The match is played at the first call only. Later calls get the same values, so the
        // baseline and the spoiled copies start from one save.
        static const PreferenceValues values = [] {
            Driver driver({.assets = bakedAssets(), .seed = 5});
            Player(driver).playMatch();
            return driver.preferences().values();
        }();
        return values;
    }

    // A game that finds these values in its save file, in that folder.
    Driver gameOn(const PreferenceValues& values, const ScratchFolder& folder) {
        writePreferenceTable(folder.path() / SaveFile::kName, {values.begin(), values.end()});
        // The log callback keeps a pointer to the fixture, so the driver must not outlive it.
        return Driver({.assets = bakedAssets(),
                       .seed = 5,
                       .saveFolder = folder.path(),
                       .log = [this](std::string_view line) {
                           if (line.starts_with("Warning: ")) warnings.emplace_back(line);
                       }});
    }

    // Launches the game on these values, and takes it to the menu. Returns what it holds there.
    PreferenceValues menuOn(const PreferenceValues& values) {
        // Declared before the driver, so that it is destroyed after the driver that uses it.
        const ScratchFolder folder;
        Driver driver = gameOn(values, folder);
        Player(driver).goToMenu();
        EXPECT_THAT(driver.faults(), IsEmpty());
        return driver.preferences().values();
    }

    std::vector<std::string> warnings;
};

TEST_F(StoredRubbish, EveryKindUnderEveryKeyAtOnce) {
    for (const Rubbish& bad : rubbish()) {
        SCOPED_TRACE(bad.name);
        PreferenceValues values;
        for (const std::string_view key : kStoredKeys) values.emplace(key, bad.value);
        const ScratchFolder folder;
        Driver driver = gameOn(values, folder);
        Player player(driver, {.skill = Skill::Guessing});
        EXPECT_NO_THROW(player.playMatch());
        EXPECT_THAT(driver.faults(), IsEmpty());
    }
}

class OneBadValue : public StoredRubbish, public testing::WithParamInterface<Rubbish> {};

TEST_P(OneBadValue, LeavesWhatWasEarnedUnderOtherKeys) {
    // The baseline goes through the same launch as the spoiled saves, so whatever the way to the
    // menu changes by itself is in both.
    const PreferenceValues good = menuOn(playedSave());
    // Has to come before the loop, since warnings gathers lines over all launches of a test and
    // spoiled values may add some.
    EXPECT_THAT(warnings, IsEmpty());
    for (const std::string_view key : kStoredKeys) {
        SCOPED_TRACE(key);
        PreferenceValues values = playedSave();
        values.insert_or_assign(std::string(key), GetParam().value);
        const PreferenceValues found = menuOn(values);
        for (const std::string earned : kEarned) {
            // The spoiled key itself may change. With coins spoiled, the other six earned values
            // must still match.
            if (earned == key) continue;
            EXPECT_EQ(found.at(earned), good.at(earned)) << earned;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OneBadValue, testing::ValuesIn(rubbish()),
                         [](const testing::TestParamInfo<Rubbish>& info) { return info.param.name; });

}  // namespace
}  // namespace pelvaro
