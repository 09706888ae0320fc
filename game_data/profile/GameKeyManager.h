#pragma once

// Preferences key of the key balance.
class GameKeyManager {
public:
    static constexpr const char* CURRENT_KEYS_COUNT = "current_keys_count";
    static const char* CurrentKeysCount() { return CURRENT_KEYS_COUNT; }
};
