#pragma once

#include "framework/remote_config/RemoteFieldInfo.h"

#include "engine/data/Asset.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Orvik::Core::RemoteConfigs {

// Base of settings assets whose fields the remote configuration may override.
//
// A derived class lists its remote fields in a static table and appends it in
// CollectRemoteFields, then calls its base class's CollectRemoteFields:
//
//   void CollectRemoteFields(std::vector<RemoteFieldInfo>& out) const override {
//       static const std::vector<RemoteFieldInfo> fields = {
//           RemoteFieldInfo::Of("AdsSettings", &AdsSettings::m_interstitialTimeout,
//                               std::make_shared<const Attributes::RemoteFloatField>("interstitial_timeout")),
//       };
//       out.insert(out.end(), fields.begin(), fields.end());
//       BaseSettings::CollectRemoteFields(out);
//   }
class RemoteConfig : public engine::Asset {
public:
    // Every remote field of this asset: its own class's first, in declaration order, then
    // each base class's up to this one.
    std::vector<RemoteFieldInfo> GetRemoteFields() const;

    // Writes the parsed text into every remote field named `key`; a field whose parse fails
    // keeps its value. Returns whether any field was written.
    bool SetJsonToConfig(const std::string& key, const std::string& text);
    // "key - json \n" for every remote field; empty (with an error) when two share a key.
    std::string GetConfigJson() const;

protected:
    virtual void CollectRemoteFields(std::vector<RemoteFieldInfo>& out) const;
};

}  // namespace Orvik::Core::RemoteConfigs
