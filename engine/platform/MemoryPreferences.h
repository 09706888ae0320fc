#pragma once

#include "engine/platform/IPreferencesBackend.h"

#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

// Preferences kept in memory only: the default store of PlayerPrefs, the tests' store, and
// the fallback when a preferences file cannot be used.
class MemoryPreferences : public IPreferencesBackend {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    size_t Count() const;

    using Value = std::variant<int, float, std::string>;
    // Every key with its value, in key order.
    std::map<std::string, Value, std::less<>> Values() const;

private:
    template <class T>
    T Read(std::string_view key, T defaultValue) const;
    void Write(std::string_view key, Value value);

    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
