/*
 * Builds the profile storage and refuses a null backing store, which Save and Load dereference
 * without a check.
 */
#include "game_data/profile/UserProfileStorage.h"

#include <stdexcept>

namespace Profile::Impl {

UserProfileStorage::UserProfileStorage(std::shared_ptr<IPersistentStorage<IUserProfile>> storage)
    : _storage(std::move(storage)) {
    if (!_storage) throw std::invalid_argument("UserProfileStorage needs a storage");
}

}  // namespace Profile::Impl
