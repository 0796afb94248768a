#include "desktop/files/preference_table.h"

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <vector>

namespace pelvaro {
namespace {

constexpr int kBusyMilliseconds = 3000;

void check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errstr(status), status == SQLITE_BUSY);
}

// Closing it rolls back whatever was not committed.
using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

Database open(const std::filesystem::path& file, int flags) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    Database database(handle, sqlite3_close);
    check(status);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    return database;
}

class Statement {
public:
    Statement(const Database& database, const char* sql) {
        sqlite3_stmt* handle = nullptr;
        check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
        statement_.reset(handle);
    }

    // The text must outlive the statement.
    Statement& bind(const std::string& text) {
        check(
            sqlite3_bind_text64(statement_.get(), ++bound_, text.data(), text.size(), nullptr, SQLITE_UTF8));
        return *this;
    }
    Statement& bind(int number) {
        check(sqlite3_bind_int(statement_.get(), ++bound_, number));
        return *this;
    }

    // Returns whether there is a row to read.
    bool step() {
        const int status = sqlite3_step(statement_.get());
        check(status);
        return status == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
        if (bytes == nullptr) return {};
        return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
    }
    int number(int column) const { return sqlite3_column_int(statement_.get(), column); }
    // A number too large for an int is kept as its text, which the game then reports as mistyped.
    PreferenceValue value(int column) const {
        if (sqlite3_column_type(statement_.get(), column) != SQLITE_INTEGER) return text(column);
        const sqlite3_int64 number = sqlite3_column_int64(statement_.get(), column);
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return text(column);
        return static_cast<int>(number);
    }

private:
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
    int bound_ = 0;
};

// A table of that name but another shape would keep older values beside newer ones, or refuse every write.
void checkShape(const Database& database) {
    std::vector<std::pair<std::string, int>> columns;  // the name, and whether it is the key
    for (Statement info(database, "SELECT name, pk FROM pragma_table_info('preferences')"); info.step();) {
        columns.emplace_back(info.text(0), info.number(1));
    }
    if (columns != std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}}) {
        throw DatabaseError("it holds no table of preferences of ours", false);
    }
}

}  // namespace

PreferenceValues readPreferenceTable(const std::filesystem::path& file) {
    // Not read-only: after a crash there may be half a transaction to roll back.
    const Database database = open(file, SQLITE_OPEN_READWRITE);
    Statement soundness(database, "PRAGMA quick_check");
    if (!soundness.step() || soundness.text(0) != "ok") check(SQLITE_CORRUPT);

    PreferenceValues values;
    const bool isBlank = !Statement(database, "SELECT 1 FROM sqlite_master").step();
    if (isBlank) return values;
    checkShape(database);
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.step();) {
        values.emplace(rows.text(0), rows.value(1));
    }
    return values;
}

void writePreferenceTable(const std::filesystem::path& file, const PreferenceChanges& changes) {
    const Database database = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Statement(database, "BEGIN IMMEDIATE").step();
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        .step();
    for (const auto& [key, value] : changes) {
        Statement change(database, value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                         : "DELETE FROM preferences WHERE key = ?");
        change.bind(key);
        if (value) std::visit([&change](const auto& content) { change.bind(content); }, *value);
        change.step();
    }
    Statement(database, "COMMIT").step();
}

}  // namespace pelvaro
