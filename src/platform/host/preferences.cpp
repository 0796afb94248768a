#include "platform/host/preferences.h"

#include <utility>

namespace pelvaro {
namespace {

template <class Value>
Value valueOf(const PreferenceValues& values, std::string_view key) {
    const auto found = values.find(key);
    const Value* value = found == values.end() ? nullptr : std::get_if<Value>(&found->second);
    return value != nullptr ? *value : Value{};
}

}  // namespace

Preferences::Preferences(PreferenceFile* file) : file_(file) {
    if (file_ != nullptr) values_ = file_->read();
}

int Preferences::getInt(std::string_view key) const { return valueOf<int>(values_, key); }

std::string Preferences::getString(std::string_view key) const { return valueOf<std::string>(values_, key); }

void Preferences::set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
    unsaved_[std::string(key)] = value;
    values_[std::string(key)] = std::move(value);
}

void Preferences::remove(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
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

}  // namespace pelvaro
