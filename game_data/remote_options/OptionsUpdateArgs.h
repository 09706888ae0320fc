#pragma once

namespace Integration::RemoteConfig::OptionsMonitor {

// Payload of an options update; carries nothing.
struct OptionsUpdateArgs {};

}  // namespace Integration::RemoteConfig::OptionsMonitor
