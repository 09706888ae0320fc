#pragma once

namespace Orvik::Core::Enums {

// The phase of a panel's life under which its subscriptions are held.
enum class SubscriptionStage { None = 0, Inactive = 1, Show = 2 };

}  // namespace Orvik::Core::Enums
