/*
 * Passes consent keys straight to engine::PlayerPrefs, storing booleans as integers and keeping no
 * copy.
 */
#include "services/consent/PlayerPrefsDataStorage.h"

#include "engine/platform/PlayerPrefs.h"

namespace GDPR {

bool PlayerPrefsDataStorage::HasKey(const std::string& key) const { return engine::PlayerPrefs::HasKey(key); }

void PlayerPrefsDataStorage::SetBool(const std::string& key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

void PlayerPrefsDataStorage::SetString(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, value);
}

// A missing key falls back to 0 and reads as false, just like a stored refusal; only HasKey tells
// the two apart.
bool PlayerPrefsDataStorage::GetBool(const std::string& key) const { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

std::string PlayerPrefsDataStorage::GetString(const std::string& key) const {
    return engine::PlayerPrefs::GetString(key, "");
}

}  // namespace GDPR
