/*
 * Loads the player's profile and raises it to subscribers, and saves one part of it by reading the
 * stored profile, swapping that part and writing the whole back. A std::exception from the storage
 * ends here as a log line, and a save also answers false.
 */
#include "game_data/profile/UserProfileRepository.h"

#include "engine/core/Log.h"
#include "game_data/profile/ZestoUserProfile.h"

#include <stdexcept>

namespace Profile::Impl {

UserProfileRepository::UserProfileRepository(std::shared_ptr<IUserProfileStorage> profileStorage)
    : _profileStorage(std::move(profileStorage)) {
    if (!_profileStorage) throw std::invalid_argument("UserProfileRepository needs a profile storage");
}

void UserProfileRepository::LoadUserProfile() {
    std::shared_ptr<IUserProfile> profile;
    try {
        profile = _profileStorage->Load();
    } catch (const std::exception& e) {
        engine::Log::Error("Cant read profile data from disk: {}; a new profile is used", e.what());
    }
    // Reached after a failed read and after a null answer alike, so subscribers receive a profile
    // in both cases.
    if (!profile) profile = ZestoUserProfile::CreateNew();
    onProfileUpdated_.Raise(profile);
}

bool UserProfileRepository::SaveInventory(const std::shared_ptr<IUserInventory>& inventory) {
    return Save([&](IUserProfile& stored) { stored.SetInventory(inventory); });
}

bool UserProfileRepository::SaveData(const std::shared_ptr<IUserData>& data) {
    return Save([&](IUserProfile& stored) { stored.SetData(data); });
}

// Loading again before the write keeps the other parts as they are stored: saving the inventory
// leaves the stored name and skin ids alone.
bool UserProfileRepository::Save(const std::function<void(IUserProfile&)>& replacePart) {
    try {
        auto stored = _profileStorage->Load();
        // Unlike LoadUserProfile, no new profile is put in here, since writing one would replace
        // the stored parts that were not being saved.
        if (!stored) throw std::runtime_error("the stored profile could not be read");
        replacePart(*stored);
        _profileStorage->Save(stored);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Cant write profile data to disk {}", e.what());
        return false;
    }
}

}  // namespace Profile::Impl
