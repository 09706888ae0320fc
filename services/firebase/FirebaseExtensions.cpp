/*
 * Picks the remote-configurable assets out of the loaded ones by runtime type; the pointers are
 * borrowed, so use them only while the assets stay loaded.
 */
#include "services/firebase/FirebaseExtensions.h"

#include "engine/data/LoadedAssets.h"
#include "framework/remote_config/RemoteConfig.h"

std::vector<Orvik::Core::RemoteConfigs::RemoteConfig*> FirebaseExtensions::GetAllRemoteConfigs() {
    std::vector<Orvik::Core::RemoteConfigs::RemoteConfig*> configs;
    for (auto* asset : engine::LoadedAssets()) {
        if (auto* config = dynamic_cast<Orvik::Core::RemoteConfigs::RemoteConfig*>(asset)) configs.push_back(config);
    }
    return configs;
}
