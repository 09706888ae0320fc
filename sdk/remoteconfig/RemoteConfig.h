#pragma once

#include "engine/core/Subscription.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/RemoteConfigSettings.h"
#include "sdk/remoteconfig/TaskStatus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

enum class LastFetchStatus { NoFetchYet = 0, Success = 1, Failure = 2, Pending = 3 };

// Stand-in for the hosted remote configuration: defaults, fetch with a cache age, activate and
// typed reads. Server values come from a JSON object (key to value) in a file or at an HTTP
// address named by the settings. Every answer arrives on the main thread, never inside the
// call that asked; the settings can make fetches fail or answer late. It records what it was
// asked, for tests.
class RemoteConfig {
public:
    using DefaultValue = std::variant<std::string, bool, int, int64_t, float, double, std::vector<uint8_t>>;
    using Defaults = std::map<std::string, DefaultValue>;

    RemoteConfig();
    explicit RemoteConfig(RemoteConfigSettings settings);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // The process-wide instance, configured from the project's settings asset on first use.
    static RemoteConfig& DefaultInstance();

    // Replaces the settings; fetched, active and default values are kept.
    void Configure(RemoteConfigSettings settings);
    const RemoteConfigSettings& Settings() const { return settings_; }
    // Forgets every value, pending answer and record (a fresh install).
    void Reset();

    void SetDefaultsAsync(Defaults defaults, std::function<void()> done = {});
    // Reads the server values unless the last successful fetch is younger than
    // `cacheAgeSeconds`; answers RanToCompletion or Faulted.
    void FetchAsync(double cacheAgeSeconds, std::function<void(TaskStatus)> done = {});
    // Makes the fetched values active; answers whether anything new became active.
    void ActivateAsync(std::function<void(bool)> done = {});

    // The active remote value, else the default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;
    std::vector<std::string> GetKeys() const;

    LastFetchStatus GetLastFetchStatus() const { return lastFetchStatus_; }

    // What it was asked.
    int FetchCount() const { return fetchCount_; }
    double LastCacheAge() const { return lastCacheAge_; }
    int SetDefaultsCount() const { return setDefaultsCount_; }
    const std::map<std::string, std::string>& DefaultTexts() const { return defaults_; }
    size_t PendingAnswers() const;

    static std::string ToText(const DefaultValue& value);

private:
    struct Pending {
        double due;
        std::function<void()> answer;
    };
    void Answer(double delaySeconds, std::function<void()> answer);
    void RunDue();
    void CompleteFetch(bool ok, std::map<std::string, std::string> values, std::function<void(TaskStatus)> done);
    void FetchFromFile(std::function<void(TaskStatus)> done);
    void FetchFromUrl(std::function<void(TaskStatus)> done);
    bool ParseValues(const std::string& text, const std::string& sourceName, std::map<std::string, std::string>& out);

    RemoteConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    bool fetchedIsNew_ = false;
    double lastFetchTime_ = 0.0;
    LastFetchStatus lastFetchStatus_ = LastFetchStatus::NoFetchYet;
    int fetchCount_ = 0;
    double lastCacheAge_ = -1.0;
    int setDefaultsCount_ = 0;
    std::vector<Pending> pending_;
    engine::Subscription system_;
    engine::Subscription shutdown_;
    // Outstanding HTTP requests and delayed answers hold this weakly; it dies with the object.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk
