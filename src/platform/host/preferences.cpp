/*
 * Holds the current values in memory and, beside them, the changes not yet saved. Reads use the
 * values alone, setting and removing update both, and saving hands the changes over and starts
 * again from none. A key has one entry among the changes, so only its latest state is written: set
 * to 1, then to 2, then removed, it leaves just a deletion.
 */
#include "platform/host/preferences.h"

#include <algorithm>
#include <utility>

namespace pelvaro {

Preferences::Preferences(PreferenceFile* file, const Log* log) : file_(file), log_(log) {
    if (file_ != nullptr) values_ = file_->read();
}

template <class Value>
Value Preferences::get(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    if (const Value* value = std::get_if<Value>(&found->second)) return *value;
    // The set takes a key only once, so a value that is read again and again does not fill the
    // log.
    if (log_ != nullptr && mistyped_.emplace(key).second) {
        constexpr bool isNumber = std::is_same_v<Value, int>;
        log_->warning("The stored " + std::string(key) + " is " + (isNumber ? "a text" : "a number") +
                      " where " + (isNumber ? "a number" : "a text") + " belongs. It reads as " +
                      (isNumber ? "0" : "empty") + " until it is written anew.");
    }
    return {};
}

int Preferences::getInt(std::string_view key) const { return get<int>(key); }

std::string Preferences::getString(std::string_view key) const { return get<std::string>(key); }

void Preferences::set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    // Values of different types are unequal: the text "5" over the number 5 is a change, while 5
    // over 5 leaves nothing to save.
    if (found != values_.end() && found->second == value) return;
    unsaved_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
}

void Preferences::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // This comes before the erase, which destroys the key that `found` points to.
    unsaved_[found->first] = std::nullopt;
    values_.erase(found);
}

void Preferences::removeAll() {
    for (const auto& [key, value] : values_) unsaved_[key] = std::nullopt;
    values_.clear();
}

void Preferences::save() {
    PreferenceChanges changes = std::exchange(unsaved_, {});
    if (file_ != nullptr && !changes.empty()) file_->write(std::move(changes));
}

int storedWithin(Preferences& preferences, std::string_view key, int lowest, int highest, const Log& log) {
    const int stored = preferences.getInt(key);
    // The bounds must be in order. A missing key reads as 0, so with bounds 1 to 5 it is logged
    // and stored as 1.
    const int within = std::clamp(stored, lowest, highest);
    if (within == stored) return stored;
    log.warning("Repaired the stored " + std::string(key) + ": " + std::to_string(stored) +
                " is not between " + std::to_string(lowest) + " and " + std::to_string(highest));
    preferences.setInt(key, within);
    return within;
}

}  // namespace pelvaro
