#pragma once

namespace sdk {

// Where a remote-configuration value came from.
enum class ValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

}  // namespace sdk
