/*
 * Binds the profile model that ServiceLocator supplies on Awake and disposes it on OnDestroy;
 * without a locator the model stays null and OnDestroy does nothing.
 */
#include "game_data/profile/DataModelManager.h"

#include "engine/core/Log.h"
#include "game_data/registry/ServiceLocator.h"

namespace Managers {

void DataModelManager::Awake() {
    auto* locator = ServiceLocator::Instance();
    if (!locator) {
        engine::Log::Error("DataModelManager: no ServiceLocator; the profile is not loaded");
        return;
    }
    _userModel = locator->Get<Profile::IUserProfileModel>();
    _userModel->Bind();
}

void DataModelManager::OnDestroy() {
    if (_userModel) _userModel->Dispose();
}

}  // namespace Managers
