#pragma once

#include "engine/platform/IPreferencesBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's preferences, over the current backend. Until a backend is set this is an
// in-memory store; the framework sets a SqlitePreferences at start-up.
class PlayerPrefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void Save();

    // A null backend puts back a fresh in-memory store.
    static void SetBackend(std::shared_ptr<IPreferencesBackend> backend);
    static std::shared_ptr<IPreferencesBackend> Backend();
};

}  // namespace engine
