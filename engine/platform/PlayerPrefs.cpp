/*
 * Forwards each preferences call to one shared backend, which starts as an in-memory store made on
 * first use. Replacing the backend does not carry values over, so it should be set before anything
 * is read or written. The pointer here is never null, because SetBackend turns null into a new
 * store; the forwarding calls rely on that.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/MemoryPreferences.h"

namespace engine {
namespace {

std::shared_ptr<IPreferencesBackend>& Current() {
    static std::shared_ptr<IPreferencesBackend> backend = std::make_shared<MemoryPreferences>();
    return backend;
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return Current()->HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Current()->GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Current()->GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current()->GetString(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Current()->SetInt(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Current()->SetString(key, value); }

void PlayerPrefs::Save() { Current()->Save(); }

void PlayerPrefs::SetBackend(std::shared_ptr<IPreferencesBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<MemoryPreferences>();
}

// Shares ownership, so a caller can go on using this backend after SetBackend has replaced it.
std::shared_ptr<IPreferencesBackend> PlayerPrefs::Backend() { return Current(); }

}  // namespace engine
