#pragma once

#include "sdk/remoteconfig/DependencyStatus.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sdk {

// How the remote-configuration stand-in behaves: where its server values come from and how it
// answers. Read from content/Resources/Sdk/RemoteConfigSettings.asset or any JSON file of
// the same shape (bare, or as an asset's "fields"):
//   {"valuesFile": "Sdk/RemoteConfigValues.json", "url": "", "timeoutSeconds": 10,
//    "maxReplyBytes": 1048576, "fetchDelaySeconds": 0, "failFetch": false,
//    "dependencyStatus": "Available"}
// A relative valuesFile is read under content/Resources; a non-empty url wins over the file.
struct RemoteConfigSettings {
    std::string valuesFile;
    std::string url;
    float timeoutSeconds = 10.f;
    // A configuration document longer than this (after decompression) is refused.
    static constexpr int kDefaultMaxReplyBytes = 1 << 20;
    int maxReplyBytes = kDefaultMaxReplyBytes;
    // Real seconds before a fetch answers (a slow network).
    float fetchDelaySeconds = 0.f;
    // Every fetch fails, as without network.
    bool failFetch = false;
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    // Unknown or mistyped members are logged with the source name and keep their defaults.
    static RemoteConfigSettings FromJson(const nlohmann::json& json, const std::string& sourceName);
    // A missing or unreadable file is logged and gives the defaults.
    static RemoteConfigSettings LoadFile(const std::string& path);
    // The project's settings asset.
    static RemoteConfigSettings LoadDefault();
    static std::string DefaultPath();

    // The values file as a path on disk.
    std::string ResolvedValuesFile() const;
};

}  // namespace sdk
