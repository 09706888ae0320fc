/*
 * Turns logged events into numbered JSON records, mirrors the queue to a file and posts it in
 * batches from a per-frame tick. LogEvent appends at the back, SendBatch copies from the front
 * without removing, and OnAnswer removes what the server took or refused, so an unanswered event
 * stays queued. The rising sequence number ties this together: it orders the queue, marks the end
 * of a batch and forms part of the insert id. The dirty_ flag tells Tick and the destructor that
 * the file lags behind memory. A deferred property has to be registered before an event carrying
 * it is logged, or its value goes into the record.
 */
#include "sdk/productanalytics/ProductAnalytics.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace sdk {
namespace {

// How often at most a changed queue is written while events keep coming; an acknowledged
// batch, a pause and shutdown write it at once.
constexpr double kSaveIntervalSeconds = 1.0;

// Wall-clock time for the record sent to the server. Intervals and retry pauses use
// Time::RealtimeSinceStartup instead, so a change of the device clock does not disturb them.
int64_t UnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               engine::Platform::WallClock().UtcNow().time_since_epoch())
        .count();
}

// Joins two random numbers as zero-padded hex: 0x1a and 0xff give "0000001a000000ff". The id is
// stored with the queue and reused by later runs.
std::string NewInstallId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}", device(), device());
}

// The server refused these events as such; sending them again cannot succeed.
bool IsRefusal(int status) { return status == 400 || status == 413 || status == 422; }

}  // namespace

// The tick captures this, which fits a class that cannot be copied.
ProductAnalytics::ProductAnalytics(ProductAnalyticsSettings settings) : settings_(std::move(settings)) {
    system_ = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default, [this] { Tick(); });
}

// SaveQueue writes nothing before Initialize or without an endpoint, so events logged in such a
// run end with it.
ProductAnalytics::~ProductAnalytics() {
    if (dirty_) SaveQueue();
}

std::string ProductAnalytics::QueueFilePath() const {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / settings_.queueFile).string();
}

// Updates a known name in place, so it keeps its first position: a=true, b=false, a=false leaves
// a=false, b=false.
void ProductAnalytics::SetTrackingOptions(const std::vector<std::pair<std::string, bool>>& options) {
    ++trackingOptionsCalls_;
    for (const auto& option : options) {
        // Named copies, not structured bindings: clang before 16 cannot capture a binding.
        const std::string& name = option.first;
        const bool value = option.second;
        auto it = std::find_if(trackingOptions_.begin(), trackingOptions_.end(),
                               [&](const auto& entry) { return entry.first == name; });
        if (it != trackingOptions_.end()) {
            it->second = value;
        } else {
            trackingOptions_.emplace_back(name, value);
        }
    }
}

// The first call wins, even one with an empty address: initialized_ is set before the address is
// looked at, so a later call with a real one is ignored too.
void ProductAnalytics::Initialize(const std::string& url, const std::string& apiKey) {
    if (initialized_) {
        engine::Log::Warning("Product analytics: already initialised; the second call is ignored");
        return;
    }
    initialized_ = true;
    url_ = url;
    apiKey_ = apiKey;
    if (url_.empty()) {
        engine::Log::Info("Product analytics: no endpoint address is set; events are not sent");
        queue_.clear();
        return;
    }
    // Events logged before Initialize go after those kept by the last run.
    std::deque<Queued> early = std::move(queue_);
    // LoadQueue appends to queue_ and compares each entry with its last one, so the queue has to
    // be empty here.
    queue_.clear();
    LoadQueue();
    for (auto& q : early) {
        // Early events carry provisional numbers and an empty insert id, because the install id
        // and the next free number are known only after LoadQueue. With a stored nextSequence of
        // 8, two early events become 8 and 9, behind the kept ones.
        q.sequence = nextSequence_++;
        q.record["insert_id"] = fmt::format("{}-{}", installId_, q.sequence);
        queue_.push_back(std::move(q));
    }
    DropOverflow();
    // Kept events have no queueing time from this run, so their wait counts from now; flushSoon_
    // then lets the next Tick send them without waiting out the interval.
    oldestQueuedAt_ = engine::Time::RealtimeSinceStartup();
    flushSoon_ = !queue_.empty();
    // The loop moved the elements out but left the deque its size, so empty() still tells whether
    // there were early events.
    dirty_ = dirty_ || !early.empty();
}

void ProductAnalytics::LogEvent(const std::string& name, Properties properties) {
    // The url is also empty before Initialize, hence the test of both: early events must be
    // queued, while events known to have no endpoint are just recorded.
    if (initialized_ && url_.empty()) {
        logged_.push_back({name, std::move(properties)});
        return;
    }
    // The flush interval runs from the first event put into an empty queue; later ones do not
    // restart it.
    if (queue_.empty()) oldestQueuedAt_ = engine::Time::RealtimeSinceStartup();
    const uint64_t sequence = nextSequence_++;
    nlohmann::json eventProperties = nlohmann::json::object();
    nlohmann::json later = nlohmann::json::array();
    for (const auto& [key, value] : properties) {
        const std::string& propertyName = key;  // a binding cannot be captured by clang before 16
        // For a deferred property just the name enters the record, which is what SaveQueue writes
        // to disk. The value passed in is left out, and Outgoing asks the source for it at sending
        // time.
        const bool isDeferred = std::any_of(deferred_.begin(), deferred_.end(), [&](const auto& d) { return d.first == propertyName; });
        if (isDeferred) {
            later.push_back(key);
        } else {
            eventProperties[key] = value;
        }
    }
    // Moved only now, because the loop above still reads the properties.
    logged_.push_back({name, std::move(properties)});
    // The insert id is fixed in the record, so a batch sent again carries the same ids as before.
    // Before Initialize it stays empty and is filled in there.
    nlohmann::json record = {{"event_type", name},
                             {"event_properties", std::move(eventProperties)},
                             {"insert_id", initialized_ ? fmt::format("{}-{}", installId_, sequence) : std::string()},
                             {"time", UnixMilliseconds()}};
    if (!later.empty()) record["deferred_properties"] = std::move(later);
    queue_.push_back({sequence, std::move(record)});
    DropOverflow();
    dirty_ = true;
}

// Sources are looked up by name when a batch is built, so a replaced source also serves events
// already queued.
void ProductAnalytics::DeferProperty(const std::string& name, std::function<std::string()> source) {
    for (auto& entry : deferred_) {
        if (entry.first != name) continue;
        entry.second = std::move(source);
        return;
    }
    deferred_.emplace_back(name, std::move(source));
}

// The record as the server takes it: the deferred properties filled in from their sources.
nlohmann::json ProductAnalytics::Outgoing(const nlohmann::json& record) const {
    // The iterator points into record, not into the copy, so erasing the key from out leaves it
    // valid for the loop below.
    auto names = record.find("deferred_properties");
    if (names == record.end()) return record;
    nlohmann::json out = record;
    out.erase("deferred_properties");
    if (!names->is_array()) return out;
    // Records can come from the queue file, where event_properties may be missing or of another
    // type; indexing by name needs an object.
    if (!out["event_properties"].is_object()) out["event_properties"] = nlohmann::json::object();
    for (const auto& name : *names) {
        if (!name.is_string()) continue;
        // A name without a registered source, as after a restart before DeferProperty is called,
        // is sent as an empty string.
        std::string value;
        for (const auto& [key, source] : deferred_)
            if (key == name.get<std::string>() && source) value = source();
        out["event_properties"][name.get<std::string>()] = value;
    }
    return out;
}

// Trims from the front, the oldest end: with a limit of 10000 and 10003 queued, 3 go. If events 1
// to 10 are in flight and 1 to 3 are dropped, the answer for sequence 10 removes 4 to 10 and
// nothing newer.
void ProductAnalytics::DropOverflow() {
    const size_t limit = static_cast<size_t>(settings_.maxQueuedEvents);
    if (queue_.size() <= limit) return;
    const size_t excess = queue_.size() - limit;
    // Counted outside the log condition, so the logged total includes drops whose message was held
    // back.
    dropped_ += excess;
    if (droppedLog_.Next()) {
        engine::Log::Error("Product analytics: {} events wait to be sent, more than {}; the {} oldest are dropped "
                           "({} dropped so far in this run)",
                           queue_.size(), limit, excess, dropped_);
    }
    // The batch in flight is at the front; its answer removes by sequence, so dropping is safe.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(excess));
    dirty_ = true;
}

// Saving comes before the sending checks, so the file keeps up while a batch is out or a retry
// pause runs.
void ProductAnalytics::Tick() {
    const double now = engine::Time::RealtimeSinceStartup();
    if (dirty_ && initialized_ && now - lastSaveAt_ >= kSaveIntervalSeconds) SaveQueue();
    if (!initialized_ || url_.empty() || inFlight_ || queue_.empty() || now < nextAttemptAt_) return;
    const bool full = queue_.size() >= static_cast<size_t>(settings_.batchSize);
    const bool waitedEnough = now - oldestQueuedAt_ >= settings_.flushIntervalSeconds;
    // A positive retryDelay_ means the last try failed. Its pause is already over here, since the
    // check above returned until nextAttemptAt_, so the retry needs neither a full batch nor the
    // interval.
    if (full || waitedEnough || flushSoon_ || retryDelay_ > 0.0) SendBatch();
}

// Needs a non-empty queue and a batch size of at least 1, or the index count - 1 below would wrap
// around. Tick checks the former, ProductAnalyticsSettings::FromJson the latter.
void ProductAnalytics::SendBatch() {
    const size_t count = std::min(queue_.size(), static_cast<size_t>(settings_.batchSize));
    nlohmann::json events = nlohmann::json::array();
    for (size_t i = 0; i < count; ++i) events.push_back(Outgoing(queue_[i].record));
    const uint64_t lastSequence = queue_[count - 1].sequence;
    nlohmann::json body = {{"api_key", apiKey_}, {"events", std::move(events)}};

    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url_;
    request.headers.Set("Content-Type", "application/json");
    request.body = body.dump();
    request.timeoutSeconds = settings_.timeoutSeconds;
    request.maxBodyBytes = static_cast<size_t>(settings_.maxReplyBytes);
    // Holds Tick back from sending a second batch until OnAnswer clears it.
    inFlight_ = true;
    flushSoon_ = false;
    // alive_ goes away with this object, so an answer arriving later finds the weak pointer
    // expired and returns before touching any member.
    std::weak_ptr<int> alive = alive_;
    engine::HttpClient::Send(std::move(request), [this, alive, lastSequence, count](const engine::HttpResponse& r) {
        if (alive.expired()) return;
        // A 2xx status took the batch, however long the page that came with it.
        const bool taken = r.IsSuccess() || (r.bodyTooLarge && r.statusCode >= 200 && r.statusCode < 300);
        OnAnswer(lastSequence, count, r.statusCode, taken, r.error.empty() ? r.statusLine : r.error);
    });
}

// Success and refusal both remove the batch, since a refused one would block the queue for good.
// Any other failure leaves the queue as it is and sets a pause, so the next try starts again with
// the oldest events.
void ProductAnalytics::OnAnswer(uint64_t lastSequence, size_t count, int status, bool ok, const std::string& error) {
    inFlight_ = false;
    const double now = engine::Time::RealtimeSinceStartup();
    if (ok || IsRefusal(status)) {
        if (ok) {
            ++batchesSent_;
            if (logging_) engine::Log::Debug("Product analytics: {} events sent", count);
        } else {
            ++batchesFailed_;
            engine::Log::Error("Product analytics: the server refused {} events (HTTP {}); they are dropped", count,
                               status);
        }
        while (!queue_.empty() && queue_.front().sequence <= lastSequence) queue_.pop_front();
        retryDelay_ = 0.0;
        nextAttemptAt_ = 0.0;
        oldestQueuedAt_ = now;
        // What piled up while this batch was out goes next, without waiting for a new interval.
        flushSoon_ = queue_.size() >= static_cast<size_t>(settings_.batchSize);
        // Written at once, so that a restart does not load and resend events the server has
        // already answered for.
        SaveQueue();
        return;
    }
    ++batchesFailed_;
    // With the default settings the pauses run 2, 4, 8, 16, 32, 64 and then 120 seconds, where
    // they stay until an answer resets the delay to zero.
    retryDelay_ = retryDelay_ <= 0.0 ? settings_.minRetrySeconds : std::min(retryDelay_ * 2.0, settings_.maxRetrySeconds);
    nextAttemptAt_ = now + retryDelay_;
    engine::Log::Warning("Product analytics: sending {} events failed ({}); next try in {} s", count, error,
                         retryDelay_);
}

// Fills queue_, installId_ and nextSequence_ from the file. A missing or damaged file gives a new
// install id and an empty queue, while single bad entries are skipped and the rest kept.
void ProductAnalytics::LoadQueue() {
    const std::string path = QueueFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        installId_ = NewInstallId();
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json json = engine::JsonText::Parse(text, "Product analytics queue " + path).value_or(nlohmann::json());
    // The object test comes first because value() throws on other JSON types. Text that does not
    // parse has become null and fails here too.
    const bool valid = json.is_object() && json.value("installId", nlohmann::json()).is_string() &&
                       json.contains("events") && json["events"].is_array();
    if (!valid) {
        const std::string aside = path + ".corrupt";
        std::filesystem::rename(path, aside, ec);
        engine::Log::Error("Product analytics: the kept queue {} is damaged; moved to {} and starting empty", path,
                           aside);
        installId_ = NewInstallId();
        return;
    }
    installId_ = json["installId"].get<std::string>();
    // A missing or mistyped number is tolerated, as the loop below raises nextSequence_ past the
    // entries it loads.
    if (json.contains("nextSequence") && json["nextSequence"].is_number_unsigned())
        nextSequence_ = std::max<uint64_t>(1, json["nextSequence"].get<uint64_t>());
    size_t skipped = 0;
    for (auto& entry : json["events"]) {
        const bool ok = entry.is_object() && entry.contains("sequence") && entry["sequence"].is_number_unsigned() &&
                        entry.contains("record") && entry["record"].is_object();
        if (!ok) {
            ++skipped;
            continue;
        }
        const uint64_t sequence = entry["sequence"].get<uint64_t>();
        // Sequences have to rise strictly: OnAnswer pops from the front up to a number and would
        // stop early or take too much in an unordered queue.
        if (!queue_.empty() && sequence <= queue_.back().sequence) {
            ++skipped;
            continue;
        }
        queue_.push_back({sequence, std::move(entry["record"])});
        // If the file says 5 but holds an entry 9, the next event gets 10, so no loaded number is
        // reused.
        nextSequence_ = std::max(nextSequence_, sequence + 1);
    }
    if (skipped > 0) engine::Log::Error("Product analytics: {} damaged entries of {} were skipped", skipped, path);
}

void ProductAnalytics::SaveQueue() {
    if (!initialized_ || url_.empty()) {
        // Nothing is to be written yet. Initialize sets the flag again if early events are
        // waiting.
        dirty_ = false;
        return;
    }
    nlohmann::json events = nlohmann::json::array();
    for (const auto& q : queue_) events.push_back({{"sequence", q.sequence}, {"record", q.record}});
    nlohmann::json json = {{"installId", installId_}, {"nextSequence", nextSequence_}, {"events", std::move(events)}};
    const std::string path = QueueFilePath();
    // Written beside the real file and then renamed over it, so an interrupted write leaves the
    // previous queue readable.
    const std::string temporary = path + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump();
        if (!out) {
            engine::Log::Error("Product analytics: the queue cannot be written to {}", temporary);
            // dirty_ stays set on this and the next failure, so a later Tick tries again.
            return;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        engine::Log::Error("Product analytics: the queue cannot be stored as {}: {}", path, ec.message());
        return;
    }
    dirty_ = false;
    lastSaveAt_ = engine::Time::RealtimeSinceStartup();
}

}  // namespace sdk
