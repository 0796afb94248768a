/*
 * Puts a saved game through what can happen to it on disk: odd values, damage, foreign databases,
 * a full disk, a kill, a lock and a second copy of the game. Tests write through one SaveFile,
 * then mostly read through a fresh one, so that what they see has come from the file and not from
 * memory. Changes may still be waiting when write() returns; flush() tells whether they were
 * stored, and the end of the object has to store them too.
 */
#include "desktop/files/save_file.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "desktop/files/asset_folder.h"
#include "desktop/files/preference_table.h"
#include "support/folders.h"
#include "support/patience.h"

namespace pelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveFileTest : public testing::Test {
protected:
    PreferenceValues reopened() { return SaveFile(folder, log).read(); }
    std::string contents(const std::string& name) const {
        return AssetFolder(folder).read(name).value_or("");
    }

    ScratchFolder scratch;
    std::filesystem::path folder = scratch.path() / "data/pelvaro";
    std::filesystem::path file = folder / SaveFile::kName;
    std::vector<std::string> lines;
    Log log{[this](std::string_view line) { lines.emplace_back(line); }};
};

TEST_F(SaveFileTest, KeepsTypesAndTheLatestChangeOfEachKey) {
    // The length is given because the name holds a NUL. Its quotes and semicolon would break SQL
    // that was put together from text.
    const std::string odd("Đorđe'\0\";", 11);
    {
        SaveFile save(folder, log);
        save.write({{"coins", 1}, {"digits", "007"}, {"name", odd}, {"empty", ""}, {"gone", 5}});
        save.write({{"coins", -2}, {"gone", std::nullopt}});
    }
    EXPECT_EQ(reopened(), (PreferenceValues{{"coins", -2}, {"digits", "007"}, {"name", odd}, {"empty", ""}}));
    EXPECT_THAT(lines, IsEmpty());
}

// As another program may have written them: the game would read the low bits of a larger number as a count.
TEST_F(SaveFileTest, NumbersBeyondAnIntComeBackAsText) {
    SaveFile(folder, log).write({{"coins", 1}});
    sqlite3* handle = nullptr;
    sqlite3_open(file.c_str(), &handle);
    // 4294967295 is 2^32 - 1, whose low 32 bits read as -1. The next statement takes the value
    // just below the smallest int, which must turn into text, and the largest int, which stays a
    // number.
    sqlite3_exec(handle, "UPDATE preferences SET value = 4294967295 WHERE key = 'coins'", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(handle, "INSERT INTO preferences VALUES ('low', -2147483649), ('edge', 2147483647)", nullptr,
                 nullptr, nullptr);
    sqlite3_close(handle);
    EXPECT_EQ(reopened(), (PreferenceValues{{"coins", std::string("4294967295")},
                                            {"low", std::string("-2147483649")},
                                            {"edge", 2147483647}}));
}

TEST_F(SaveFileTest, SetsEveryUnreadableFileAsideAndBeginsANewOne) {
    // Large enough to fill many pages. At SQLite's usual 4096 bytes a page, 9000 ends inside the
    // third page, 8192 right after the second, and 60 inside the header of 100 bytes.
    SaveFile(folder, log).write({{"bags", std::string(50000, 'x')}});
    const std::string whole = contents(SaveFile::kName);

    // Cut within a page, after the page of the table's root, and within the header.
    const std::vector<std::string> damages{"This is no database, however long it goes on.",
                                           whole.substr(0, 9000), whole.substr(0, 8192), whole.substr(0, 60)};
    for (const std::string& damage : damages) {
        std::ofstream(file) << damage;
        lines.clear();
        {
            SaveFile save(folder, log);
            EXPECT_THAT(save.read(), IsEmpty());
            save.write({{"coins", 3}});
        }
        EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_EQ(reopened(), (PreferenceValues{{"coins", 3}}));
    }
    for (std::size_t number = 1; number <= damages.size(); ++number) {
        EXPECT_EQ(contents("save.sqlite.unreadable-" + std::to_string(number)), damages[number - 1]);
    }
}

// Files that SQLite opens, but that hold something other than our table, or hold it damaged.
TEST_F(SaveFileTest, SetsAsideEveryFileThatHoldsSomethingElse) {
    const auto database = [this](const char* sql) {
        std::filesystem::create_directories(folder);
        sqlite3* handle = nullptr;
        sqlite3_open(file.c_str(), &handle);
        sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    };
    const auto noisyPage = [&] {
        SaveFile(folder, log).write({{"bags", std::string(50000, 'x')}});
        // Opening for both reading and writing keeps the rest of the file. The 4096 bytes from
        // 20000 on spoil the end of the fifth page and most of the sixth, while the header at the
        // start stays as it was.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(20000);
        for (int count = 0; count < 4096; ++count) bytes.put(static_cast<char>(count * 131 % 251));
    };
    const std::vector<std::pair<std::string, std::function<void()>>> damages{
        {"another table", [&] { database("CREATE TABLE scores (name, points)"); }},
        {"no key",
         [&] {
             database(
                 "CREATE TABLE preferences (key, value); INSERT INTO preferences VALUES ('coins', 1), "
                 "('coins', 2)");
         }},
        {"another column",
         [&] { database("CREATE TABLE preferences (key TEXT PRIMARY KEY, value, note) WITHOUT ROWID"); }},
        {"a noisy page", noisyPage},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Starting from no folder lets each case expect its damaged file under number 1.
        std::filesystem::remove_all(folder);
        damage();
        lines.clear();
        {
            SaveFile save(folder, log);
            EXPECT_THAT(save.read(), IsEmpty());
            save.write({{"coins", 3}});
            EXPECT_TRUE(save.flush());
        }
        EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot be read")));
        EXPECT_EQ(reopened(), (PreferenceValues{{"coins", 3}}));
        EXPECT_TRUE(std::filesystem::exists(folder / "save.sqlite.unreadable-1"));
    }
}

TEST_F(SaveFileTest, TriesAFailedSaveAgainByItself) {
    // A file in the place of the parent folder makes creating the folder fail until that file is
    // removed.
    std::ofstream(folder.parent_path()) << "a file where the folder should be";
    SaveFile save(folder, log);
    save.write({{"coins", 1}, {"level", 7}});
    EXPECT_FALSE(save.flush());
    save.write({{"coins", 2}});
    EXPECT_FALSE(save.flush());
    EXPECT_THAT(lines, ElementsAre(HasSubstr("failed")));

    std::filesystem::remove(folder.parent_path());
    // Nothing more is written or flushed here, so the second line can come only from a retry that
    // the object makes itself. The retry must carry both changes, the newer coins and the level
    // from the first write.
    EXPECT_TRUE(eventually([&] {
        save.report();
        return lines.size() == 2;
    }));
    EXPECT_EQ(readPreferenceTable(file), (PreferenceValues{{"coins", 2}, {"level", 7}}));
}

TEST_F(SaveFileTest, AFullDiskLeavesTheLastSaveWhole) {
    SaveFile(folder, log).write({{"coins", 1}});
    const auto saveTooMuch = [this] {
        // Ignoring the signal turns a write past the limit into an error instead of a death. An
        // ordinary process cannot raise the hard limit again, so all this runs in the child
        // process of the death test, and _exit leaves it without running destructors.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{20000, 20000};
        setrlimit(RLIMIT_FSIZE, &limit);
        SaveFile save(folder, log);
        save.write({{"coins", 2}, {"long", std::string(100000, 'x')}});
        _exit(save.flush() ? 0 : 1);
    };
    EXPECT_EXIT(saveTooMuch(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(reopened(), (PreferenceValues{{"coins", 1}}));
}

TEST_F(SaveFileTest, AKilledGameLeavesOneWholeSave) {
    SaveFile(folder, log).write({{"first", 0}, {"second", 0}});
    for (int round = 1; round <= 8; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            SaveFile save(folder, log);
            // Both keys go into one write, so a kill at any moment must leave them equal. The
            // child never leaves this loop.
            for (int count = 1;; ++count) save.write({{"first", count}, {"second", count}});
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(11 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const PreferenceValues values = reopened();
        EXPECT_EQ(values.at("first"), values.at("second"));
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(SaveFileTest, TwoCopiesOfTheGameKeepEachOthersChanges) {
    {
        SaveFile one(folder, log);
        SaveFile other(folder, log);
        for (int count = 1; count <= 10; ++count) {
            // Each copy must store its own changes alone; writing back a whole table from memory
            // would undo the other's.
            one.write({{"one", count}});
            other.write({{"other", count}});
            EXPECT_TRUE(one.flush());
        }
    }
    EXPECT_EQ(reopened(), (PreferenceValues{{"one", 10}, {"other", 10}}));
}

TEST_F(SaveFileTest, AFileThatStaysLockedIsNotReplacedByANewProfile) {
    SaveFile(folder, log).write({{"coins", 900}});
    sqlite3* holder = nullptr;
    sqlite3_open(file.c_str(), &holder);
    sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    {
        SaveFile save(folder, log);
        EXPECT_THAT(save.read(), IsEmpty());
        // Closing the holder ends its lock before the write, so the refusal must rest on the
        // failed read. The empty answer looks like a new player, and storing 0 coins on the
        // strength of it would lose the 900.
        sqlite3_close(holder);
        save.write({{"coins", 0}});
        EXPECT_FALSE(save.flush());
    }
    EXPECT_EQ(reopened(), (PreferenceValues{{"coins", 900}}));
}

}  // namespace
}  // namespace pelvaro
