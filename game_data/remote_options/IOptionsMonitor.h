#pragma once

#include "engine/core/Event.h"
#include "game_data/remote_options/OptionsUpdateArgs.h"

namespace Integration::RemoteConfig::OptionsMonitor {

// Holds one options record and tells when its values were refreshed.
template <class T>
class IOptionsMonitor {
public:
    using UpdatedEvent = engine::Event<IOptionsMonitor<T>*, const OptionsUpdateArgs&>;

    virtual ~IOptionsMonitor() = default;
    virtual T& CurrentValue() = 0;
    virtual UpdatedEvent& OnUpdated() = 0;
};

}  // namespace Integration::RemoteConfig::OptionsMonitor
