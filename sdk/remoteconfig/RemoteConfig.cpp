/*
 * Keeps three text maps: defaults, the values last fetched and the values in force. A fetch fills
 * the second, ActivateAsync copies it over the third, and reads try the third before the defaults,
 * so a fetch alone changes nothing a reader sees. Callbacks wait in a queue that RunDue drains
 * from the engine's player loop, while HTTP replies come through the engine's client. Reset
 * replaces the alive_ token, which cuts off answers and replies begun before it. Activate only
 * after the fetch has answered, or the new values are not there yet.
 */
#include "sdk/remoteconfig/RemoteConfig.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/HttpClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iterator>

#include <fstream>
#include <sstream>

namespace sdk {

RemoteConfig::RemoteConfig() : RemoteConfig(RemoteConfigSettings{}) {}

RemoteConfig::RemoteConfig(RemoteConfigSettings settings) : settings_(std::move(settings)) {
    // Waiting callbacks are discarded without being called; values, settings and counters stay.
    shutdown_ = engine::Engine::OnShutdown.Subscribe([this] {
        pending_.clear();
        system_ = {};  // the engine's loop goes with it; the next engine gets the system anew
    });
}

RemoteConfig::~RemoteConfig() = default;

RemoteConfig& RemoteConfig::DefaultInstance() {
    // Allocated once and never deleted, so no destructor runs at exit while other statics may
    // still use it.
    static RemoteConfig* instance = new RemoteConfig(RemoteConfigSettings::LoadDefault());
    return *instance;
}

void RemoteConfig::Configure(RemoteConfigSettings settings) { settings_ = std::move(settings); }

// The settings and the loop subscription are kept, so the next fetch uses the same source.
void RemoteConfig::Reset() {
    defaults_.clear();
    fetched_.clear();
    active_.clear();
    hasFetched_ = false;
    fetchedIsNew_ = false;
    lastFetchTime_ = 0.0;
    lastFetchStatus_ = LastFetchStatus::NoFetchYet;
    fetchCount_ = 0;
    lastCacheAge_ = -1.0;
    setDefaultsCount_ = 0;
    pending_.clear();
    alive_ = std::make_shared<int>(0);  // answers of requests still in flight are dropped
}

std::string RemoteConfig::ToText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        // The shortest text that reads back to the same number: 0.1f gives "0.1", where
        // std::to_string would give "0.100000".
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::vector<uint8_t>& v) const { return {v.begin(), v.end()}; }
    };
    return std::visit(Visitor{}, value);
}

// The defaults are merged and readable before this returns; only done waits for the loop. Keys
// absent from the new set keep their earlier default.
void RemoteConfig::SetDefaultsAsync(Defaults defaults, std::function<void()> done) {
    ++setDefaultsCount_;
    for (auto& [key, value] : defaults) defaults_[key] = ToText(value);
    Answer(0.0, [done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfig::FetchAsync(double cacheAgeSeconds, std::function<void(TaskStatus)> done) {
    ++fetchCount_;
    lastCacheAge_ = cacheAgeSeconds;
    lastFetchStatus_ = LastFetchStatus::Pending;
    const double now = engine::Time::RealtimeSinceStartup();
    // With the last success at 100 s and an age of 60, a call at 130 is answered from memory and
    // one at 160 reads again, since 60 < 60 is false. fetchedIsNew_ is left alone, so a cached
    // answer by itself gives ActivateAsync nothing new.
    if (hasFetched_ && cacheAgeSeconds > 0.0 && now - lastFetchTime_ < cacheAgeSeconds) {
        Answer(0.0, [this, done = std::move(done)] {
            lastFetchStatus_ = LastFetchStatus::Success;
            if (done) done(TaskStatus::RanToCompletion);
        });
        return;
    }
    // Comes after the cache check, so a recent enough success still answers even with failFetch
    // set.
    if (settings_.failFetch) {
        Answer(settings_.fetchDelaySeconds, [this, done = std::move(done)] {
            engine::Log::Warning("Remote config fetch failed: the service is unreachable");
            CompleteFetch(false, {}, done);
        });
        return;
    }
    if (!settings_.url.empty()) {
        FetchFromUrl(std::move(done));
    } else {
        FetchFromFile(std::move(done));
    }
}

// The path is resolved when the answer runs, so a Configure during the delay decides which file is
// read.
void RemoteConfig::FetchFromFile(std::function<void(TaskStatus)> done) {
    Answer(settings_.fetchDelaySeconds, [this, done = std::move(done)] {
        const std::string path = settings_.ResolvedValuesFile();
        std::map<std::string, std::string> values;
        if (path.empty()) {
            CompleteFetch(true, {}, done);  // a project with no server values
            return;
        }
        std::ifstream in(path);
        if (!in) {
            engine::Log::Error("Remote config values file {} cannot be read", path);
            CompleteFetch(false, {}, done);
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        const bool ok = ParseValues(text.str(), path, values);
        CompleteFetch(ok, std::move(values), done);
    });
}

// A false return leaves out untouched, since it is written only once the text has proved to be an
// object.
bool RemoteConfig::ParseValues(const std::string& text, const std::string& sourceName,
                               std::map<std::string, std::string>& out) {
    std::string error;
    std::optional<nlohmann::json> parsed = engine::JsonText::TryParse(text, "Remote config values from " + sourceName, error);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Remote config values from {} are not a JSON object{}", sourceName,
                           error.empty() ? std::string() : ": " + error);
        return false;
    }
    // The service's own reply shape wraps the values in "entries".
    const nlohmann::json* values = &*parsed;
    // The wrapper counts only as the sole member: {"entries": {"a": 1}} yields a = "1", but with a
    // second member beside it "entries" is an ordinary key holding the object's JSON text.
    if (parsed->size() == 1 && parsed->contains("entries") && (*parsed)["entries"].is_object()) values = &(*parsed)["entries"];
    for (auto& [key, value] : values->items()) {
        if (value.is_string()) {
            // Taken without the JSON quotes that dump() would add.
            out[key] = value.get<std::string>();
        } else if (value.is_null()) {
            // Leaving the key out lets GetValue fall through to the default.
            engine::Log::Warning("Remote config value of \"{}\" from {} is null; ignored", engine::Log::Clip(key), sourceName);
        } else {
            out[key] = value.dump();
        }
    }
    return true;
}

// State is set before done runs, so the callback may read the status or call ActivateAsync at
// once. A failure changes only the status: earlier values and the time of the last success remain,
// and the cache age still counts from it.
void RemoteConfig::CompleteFetch(bool ok, std::map<std::string, std::string> values,
                                 std::function<void(TaskStatus)> done) {
    if (ok) {
        fetched_ = std::move(values);
        hasFetched_ = true;
        fetchedIsNew_ = true;
        lastFetchTime_ = engine::Time::RealtimeSinceStartup();
        lastFetchStatus_ = LastFetchStatus::Success;
    } else {
        lastFetchStatus_ = LastFetchStatus::Failure;
    }
    if (done) done(ok ? TaskStatus::RanToCompletion : TaskStatus::Faulted);
}

void RemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    Answer(0.0, [this, done = std::move(done)] {
        // True means that a newer fetch was applied, not that any text differs.
        const bool changed = fetchedIsNew_;
        if (fetchedIsNew_) {
            // The whole map is replaced, not merged: a key missing from the latest fetch loses its
            // remote value.
            active_ = fetched_;
            fetchedIsNew_ = false;
        }
        if (done) done(changed);
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {key, it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {key, it->second, ValueSource::DefaultValue};
    return {key, std::string(), ValueSource::StaticValue};
}

// The map serves as a sorted set: defaults a, c and active b, c give a, b, c. Fetched keys not yet
// activated are left out.
std::vector<std::string> RemoteConfig::GetKeys() const {
    std::map<std::string, int> all;
    for (auto& [key, value] : defaults_) all[key] = 0;
    for (auto& [key, value] : active_) all[key] = 0;
    std::vector<std::string> keys;
    for (auto& [key, unused] : all) keys.push_back(key);
    return keys;
}

// A request already handed to the HTTP client is not counted.
size_t RemoteConfig::PendingAnswers() const { return pending_.size(); }

void RemoteConfig::Answer(double delaySeconds, std::function<void()> answer) {
    // Early in the frame, beside the main-thread queue, like the other service stand-ins; in the
    // loop of the engine that runs now.
    if (!system_.IsActive())
        system_ = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default,
                                               [this] { RunDue(); });
    pending_.push_back({engine::Time::RealtimeSinceStartup() + delaySeconds, std::move(answer)});
}

void RemoteConfig::RunDue() {
    if (pending_.empty()) return;
    const double now = engine::Time::RealtimeSinceStartup();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.due <= now ? due : later).push_back(std::move(p));
    // Done before any answer runs, so an answer that asks for more adds to the new queue and is
    // served in a later pass, not in this loop.
    pending_ = std::move(later);
    std::weak_ptr<int> alive = alive_;
    for (auto& p : due) {
        if (alive.expired()) return;  // Reset inside an answer drops the rest
        p.answer();
    }
}

}  // namespace sdk
namespace sdk {

void RemoteConfig::FetchFromUrl(std::function<void(TaskStatus)> done) {
    // The delay stands for a slow network before the request goes out; the reply is polled on
    // the main thread by the engine's HTTP client.
    std::weak_ptr<int> alive = alive_;
    // The token dates from the FetchAsync call, but the address and limits are read when the
    // request is sent.
    Answer(settings_.fetchDelaySeconds, [this, alive, done = std::move(done)] {
        engine::HttpRequest request;
        request.url = settings_.url;
        request.timeoutSeconds = settings_.timeoutSeconds;
        request.maxBodyBytes = static_cast<size_t>(settings_.maxReplyBytes);
        engine::HttpClient::Send(std::move(request), [this, alive, done](const engine::HttpResponse& response) {
            // Must come before any use of this: the object may be gone or have been Reset. In that
            // case done is not called.
            if (alive.expired()) return;
            if (!response.IsSuccess()) {
                if (response.bodyTooLarge) {
                    engine::Log::Error("Remote config fetch: the configuration document is longer than {} bytes; refused",
                                       settings_.maxReplyBytes);
                } else if (response.statusCode >= 400) {
                    engine::Log::Error("Remote config fetch: the service answered status {}", response.statusCode);
                } else if (response.result == engine::HttpResult::Timeout ||
                           response.result == engine::HttpResult::ProtocolError) {
                    engine::Log::Error("Remote config fetch: the reply is refused: {}", engine::Log::Clip(response.error, 120));
                } else {
                    engine::Log::Warning("Remote config fetch from {} failed: {}", engine::Log::Clip(settings_.url, 120),
                                         engine::Log::Clip(response.error, 120));
                }
                CompleteFetch(false, {}, done);
                return;
            }
            std::map<std::string, std::string> values;
            const bool ok = ParseValues(response.body, settings_.url, values);
            CompleteFetch(ok, std::move(values), done);
        });
    });
}

}  // namespace sdk
