/*
 * Keeps typed values in one ordered map behind a mutex. The typed getters and setters go through
 * Read and Write, which take the lock themselves, so neither may be called with the lock held:
 * std::mutex cannot be locked twice by one thread.
 */
#include "engine/platform/MemoryPreferences.h"

namespace engine {

bool MemoryPreferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemoryPreferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

// Answers a copy made under the lock, so the caller can walk it while other threads write.
std::map<std::string, MemoryPreferences::Value, std::less<>> MemoryPreferences::Values() const {
    std::lock_guard lock(mutex_);
    return values_;
}

void MemoryPreferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

// The stored type must match exactly, with no conversion: after SetInt("a", 1), GetFloat("a",
// 0.5f) answers 0.5.
template <class T>
T MemoryPreferences::Read(std::string_view key, T defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

// Replaces the type along with the value, so a key holds one value whichever setter wrote it last.
void MemoryPreferences::Write(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const { return Read<int>(key, defaultValue); }

float MemoryPreferences::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, defaultValue);
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, std::string(defaultValue));
}

void MemoryPreferences::SetInt(std::string_view key, int value) { Write(key, value); }
void MemoryPreferences::SetFloat(std::string_view key, float value) { Write(key, value); }
void MemoryPreferences::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

size_t MemoryPreferences::Count() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

}  // namespace engine
