/*
 * Drives the options through a chain of callbacks: Initialize subscribes to the service and pushes
 * the defaults, the service's event starts a fetch, the fetch's answer starts an activation, and
 * that answer fills the record and raises the update event. Until then CurrentValue shows the
 * record's initial values. The callbacks carry a weak reference to a token that Dispose replaces,
 * which is how late answers are recognised. How each member is converted is chosen at compile time
 * from its type.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/core/Subscription.h"
#include "game_data/remote_options/FirebaseService.h"
#include "game_data/remote_options/IOptionsMonitor.h"
#include "sdk/remoteconfig/RemoteConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Integration::RemoteConfig::OptionsMonitor {

// Keeps a record of options in step with the hosted remote configuration: pushes the record's
// values as defaults, fetches (cache age 0) and activates once the suite is usable, and copies
// each remote value into the member of the same name by the member's type. T provides
// ForEachProperty(fn) with fn(name, member).
template <class T>
class FirebaseRemoteOptionsMonitor : public IOptionsMonitor<T> {
public:
    FirebaseRemoteOptionsMonitor(FirebaseService& service, sdk::RemoteConfig& remoteConfig)
        : service_(service), remoteConfig_(remoteConfig) {}
    ~FirebaseRemoteOptionsMonitor() override { Dispose(); }

    T& CurrentValue() override { return options_; }
    typename IOptionsMonitor<T>::UpdatedEvent& OnUpdated() override { return onUpdated_; }

    void Initialize() {
        serviceSubscription_ = service_.OnInitialize.Subscribe([this] { FetchOptions(); });
        SetDefaults();
    }

    void Dispose() {
        serviceSubscription_.Unsubscribe();
        // Replacing the token releases the only lasting owner of the old one, so the weak copies
        // in pending callbacks expire. The fresh token lets a later FetchOptions work again.
        alive_ = std::make_shared<int>(0);  // answers still on their way are dropped
    }

    // Reads the record as it stands now, so a call after LoadOptions would push the loaded values
    // as defaults.
    void SetDefaults() {
        sdk::RemoteConfig::Defaults defaults;
        options_.ForEachProperty([&](std::string_view name, auto& value) {
            defaults[std::string(name)] = ToDefault(value);
        });
        remoteConfig_.SetDefaultsAsync(std::move(defaults), [] {});
    }

    void FetchOptions() {
        std::weak_ptr<int> alive = alive_;
        remoteConfig_.FetchAsync(0.0, [this, alive](sdk::TaskStatus fetchStatus) {
            // Tested before any member is reached through this, and again after the activation,
            // because Dispose may run between the two answers.
            if (alive.expired()) return;
            // The fetch status is only logged: after a failed fetch the activation and the load
            // still run, and the members take whatever values the configuration then returns.
            remoteConfig_.ActivateAsync([this, alive, fetchStatus](bool) {
                if (alive.expired()) return;
                engine::Log::Info("Firebase fetch task completed:{}", sdk::ToString(fetchStatus));
                LoadOptions();
                // Raised after the load, so a subscriber reading CurrentValue sees the new values.
                // It does not tell whether anything changed.
                onUpdated_.Raise(this, OptionsUpdateArgs{});
            });
        });
    }

    void LoadOptions() {
        // A return inside this lambda leaves only the current member, so one unusable value does
        // not stop the others from loading.
        options_.ForEachProperty([&](std::string_view name, auto& value) {
            const sdk::ConfigValue remote = remoteConfig_.GetValue(std::string(name));
            using V = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<V, std::string>) {
                value = remote.StringValue();
            } else if constexpr (std::is_same_v<V, bool>) {
                value = remote.BooleanValue();
            } else if constexpr (std::is_same_v<V, int>) {
                // Only the low 32 bits are kept, with no clamping: a remote 4294967301 is stored
                // as 5.
                value = static_cast<int>(static_cast<int32_t>(remote.LongValue()));
            } else if constexpr (std::is_same_v<V, float>) {
                const double real = remote.DoubleValue();
                // Converting a double outside float's range is undefined behaviour in C++, so the
                // size is tested first. A remote 1e39 is above the limit of about 3.4e38, so it is
                // logged and the member keeps its value.
                if (std::fabs(real) > double(std::numeric_limits<float>::max())) {
                    engine::Log::Error("Remote option {} value {} does not fit a float; keeping {}", name, real, value);
                    return;
                }
                value = static_cast<float>(real);
            } else if constexpr (std::is_same_v<V, double>) {
                value = remote.DoubleValue();
            } else if constexpr (std::is_same_v<V, int64_t>) {
                value = remote.LongValue();
            } else if constexpr (std::is_same_v<V, std::vector<uint8_t>>) {
                value = remote.ByteArrayValue();
            } else {
                std::string error;
                // Types without a branch above arrive as JSON text, the form ToDefault gives them.
                auto parsed = engine::JsonText::TryParse(remote.StringValue(), fmt::format("remote option {}", name), error);
                if (!parsed) {
                    engine::Log::Error("Remote option {} is {}; keeping its value", name, error);
                    return;
                }
                auto& json = *parsed;
                try {
                    // When the conversion throws, the assignment has not happened yet, so the
                    // member keeps its previous value.
                    value = json.template get<V>();
                } catch (const std::exception& e) {
                    engine::Log::Error("Remote option {} does not fit its type: {}", name, e.what());
                }
            }
        });
    }

private:
    // The types passed through unchanged must match the branches in LoadOptions; everything else
    // becomes JSON text. A std::vector<int> of 1 and 2 is pushed as "[1,2]" and parsed back from
    // that text.
    template <class V>
    static sdk::RemoteConfig::DefaultValue ToDefault(const V& value) {
        if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, bool> || std::is_same_v<V, int> ||
                      std::is_same_v<V, float> || std::is_same_v<V, int64_t> || std::is_same_v<V, double> ||
                      std::is_same_v<V, std::vector<uint8_t>>) {
            return value;
        } else {
            return nlohmann::json(value).dump();
        }
    }

    T options_{};
    // Both are held by reference and must outlive the monitor.
    FirebaseService& service_;
    sdk::RemoteConfig& remoteConfig_;
    typename IOptionsMonitor<T>::UpdatedEvent onUpdated_;
    engine::Subscription serviceSubscription_;
    // Only the token's lifetime matters; the number in it is not read.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Integration::RemoteConfig::OptionsMonitor
