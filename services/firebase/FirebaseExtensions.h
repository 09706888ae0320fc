#pragma once

#include <vector>

namespace Orvik::Core::RemoteConfigs {
class RemoteConfig;
}

class FirebaseExtensions {
public:
    // Every remote-configurable settings asset loaded in memory, by path.
    static std::vector<Orvik::Core::RemoteConfigs::RemoteConfig*> GetAllRemoteConfigs();
};
