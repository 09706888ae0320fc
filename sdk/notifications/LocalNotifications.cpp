/*
 * Keeps a list of pending notifications, mirrors it to a JSON file and delivers entries when their
 * time has come. The constructor loads the file and registers a check that runs at each frame
 * start. Scheduling, cancelling and delivering change the list and then save it, so pending
 * entries survive a restart. Due times are wall-clock times, so an entry that fell due while the
 * program was closed is delivered at the first check after loading.
 */
#include "sdk/notifications/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <iterator>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sdk {
namespace {

// Whole milliseconds are stored, so a finer part of the time is dropped: 1500.7 ms is saved as
// 1500.
int64_t ToMilliseconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromMilliseconds(int64_t ms) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds(ms)));
}

// The keys must stay the same as those FromJson reads, or saved values would fall back to defaults
// on loading.
nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},           {"title", n.title},         {"text", n.text},       {"color", n.colorRgba},
            {"sound", n.sound},     {"vibrate", n.vibrate},     {"lights", n.lights},   {"bigIcon", n.bigIcon},
            {"soundName", n.soundName}, {"channel", n.channel}, {"actions", n.actions}, {"due", ToMilliseconds(n.due)}};
}

bool FromJson(const nlohmann::json& j, LocalNotification& n) {
    // A missing key yields a null value here, which is not an integer, so the entry is refused
    // before the direct j["id"] and j["due"] reads. Other absent fields take the fallbacks below.
    if (!j.is_object() || !j.value("id", nlohmann::json()).is_number_integer() ||
        !j.value("due", nlohmann::json()).is_number_integer())
        return false;
    n.id = j["id"].get<int>();
    n.due = FromMilliseconds(j["due"].get<int64_t>());
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.colorRgba = j.value("color", 0u);
    n.sound = j.value("sound", true);
    n.vibrate = j.value("vibrate", true);
    n.lights = j.value("lights", true);
    n.bigIcon = j.value("bigIcon", "");
    n.soundName = j.value("soundName", "");
    n.channel = j.value("channel", "default");
    if (j.contains("actions") && j["actions"].is_array())
        for (auto& a : j["actions"])
            if (a.is_string()) n.actions.push_back(a.get<std::string>());
    return true;
}

}  // namespace

LocalNotifications::LocalNotifications(std::string fileName) : fileName_(std::move(fileName)) {
    // Loaded before the frame callback is registered, so the first DeliverDue already sees the
    // stored entries.
    Load();
    system_ = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default,
                                           [this] { DeliverDue(); });
}

std::string LocalNotifications::FilePath() const {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / fileName_).string();
}

const LocalNotification* LocalNotifications::FindPending(int id) const {
    auto it = std::find_if(pending_.begin(), pending_.end(), [id](const LocalNotification& n) { return n.id == id; });
    // The pointer leads into pending_, so it must not be kept across Schedule, Cancel or
    // DeliverDue, which can move or erase elements.
    return it == pending_.end() ? nullptr : &*it;
}

void LocalNotifications::Schedule(LocalNotification notification, std::chrono::seconds delay) {
    ++scheduleCalls_;
    // A negative delay counts as zero, which makes the notification due at the next check.
    if (delay.count() < 0) delay = std::chrono::seconds(0);
    notification.due = engine::Platform::WallClock().UtcNow() + delay;
    // An id is pending once at most. Scheduling id 7 for 60 seconds and then for 10 leaves one
    // entry, due 10 seconds after the second call.
    std::erase_if(pending_, [&](const LocalNotification& n) { return n.id == notification.id; });
    pending_.push_back(std::move(notification));
    Save();
}

void LocalNotifications::Cancel(int id) {
    ++cancelCalls_;
    const size_t before = pending_.size();
    std::erase_if(pending_, [id](const LocalNotification& n) { return n.id == id; });
    // An unknown id changes nothing, so the file is not rewritten.
    if (pending_.size() != before) Save();
}

void LocalNotifications::DeliverDue() {
    if (pending_.empty()) return;
    const auto now = engine::Platform::WallClock().UtcNow();
    // Due entries are moved out first and raised later, so a listener that calls Schedule or
    // Cancel cannot disturb the loop over pending_. They are delivered in list order, not sorted
    // by due time.
    std::vector<LocalNotification> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // Saved before listeners run, so if the program ends during one, the stored list no longer
    // holds these entries and they are not delivered again.
    Save();
    for (auto& n : due) {
        delivered_.push_back(n);
        OnDelivered.Raise(delivered_.back());
    }
}

void LocalNotifications::Load() {
    const std::string path = FilePath();
    std::error_code ec;
    // No file, as on a first start, simply means that nothing is pending.
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const nlohmann::json json = engine::JsonText::Parse(text, "Local notifications " + path).value_or(nlohmann::json());
    if (!json.is_object() || !json.contains("pending") || !json["pending"].is_array()) {
        // Moving the file aside keeps its content from being overwritten by the next Save. The
        // error code overload is used so that a failed move does not throw.
        std::filesystem::rename(path, path + ".corrupt", ec);
        engine::Log::Error("Local notifications: {} is damaged; moved aside, no notification is pending", path);
        return;
    }
    for (const auto& entry : json["pending"]) {
        LocalNotification n;
        if (FromJson(entry, n)) {
            pending_.push_back(std::move(n));
        } else {
            engine::Log::Error("Local notifications: a damaged entry of {} is skipped", path);
        }
    }
}

void LocalNotifications::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : pending_) list.push_back(ToJson(n));
    const std::string path = FilePath();
    // The list is written to a second file that then replaces the real one, so an interrupted
    // write does not leave a half-written list under the real name.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"pending", std::move(list)}}.dump();
        if (!out) {
            engine::Log::Error("Local notifications: {} cannot be written", temporary);
            // Returning here skips the rename, so the previously stored list stays in place.
            return;
        }
    }
    // The block above has ended, so the stream is flushed and closed before the file is renamed.
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) engine::Log::Error("Local notifications: {} cannot be stored: {}", path, ec.message());
}

}  // namespace sdk
