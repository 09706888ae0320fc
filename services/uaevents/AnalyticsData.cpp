/*
 * Converts the launch dates, counters and flags to JSON and back. Write turns the dates into text
 * through FormatUtc and FormatLocal, and Read takes them back through Parse. The other members go
 * through ReadIf, which skips a value of the wrong kind, whereas a bad date throws. Write and Read
 * must use the same keys, or a stored value would not be found again.
 */
#include "services/uaevents/AnalyticsData.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds {
namespace {

std::string FormatWall(std::chrono::system_clock::time_point wall) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wall);
    // gmtime_r applies no time zone, so the reading is printed as it stands; this serves UTC and
    // an already local time alike.
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &tm);
    return buffer;
}

// The kinds are checked strictly: a stored 1 is not taken for true, and 1.5 is not taken for an
// integer.
template <class T>
void ReadIf(const nlohmann::json& in, const char* key, T& target) {
    auto it = in.find(key);
    if (it == in.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) target = it->get<bool>();
    } else {
        if (it->is_number_integer()) target = it->get<T>();
    }
}

}  // namespace

std::string AnalyticsData::FormatUtc(std::chrono::system_clock::time_point utc) { return FormatWall(utc) + "Z"; }

std::string AnalyticsData::FormatLocal(const engine::LocalDateTime& local) {
    const long minutes = static_cast<long>(local.utcOffset.count());
    // The sign is split off first, because dividing a negative number would put a minus in both
    // parts. -90 minutes gives 90, then 1 and 30, written as -01:30.
    const long absolute = minutes < 0 ? -minutes : minutes;
    char offset[8];
    std::snprintf(offset, sizeof offset, "%c%02ld:%02ld", minutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return FormatWall(local.time) + offset;
}

bool AnalyticsData::Parse(const std::string& text, engine::LocalDateTime& out) {
    int year, month, day, hour, minute, second;
    // Filled by %n with the number of characters read, which sscanf does not count among its six
    // results.
    int consumed = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second,
                    &consumed) != 6)
        return false;
    // The clock counts nanoseconds in 64 bits, which ends in 2262: a later year would overflow it.
    if (year < 1970 || year > 2200 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 60)
        return false;
    std::string rest = text.substr(static_cast<size_t>(consumed));
    // Fractions of a second are accepted and dropped.
    if (!rest.empty() && rest.front() == '.') {
        // Skips the point and the digits behind it: ".250+02:00" leaves "+02:00" for the offset
        // check.
        size_t i = 1;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i;
        rest = rest.substr(i);
    }
    std::chrono::minutes offset{0};
    // "Z" needs no work, since the offset already stands at zero.
    if (rest == "Z") {
    } else if (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':') {
        int oh = 0, om = 0;
        if (std::sscanf(rest.c_str() + 1, "%2d:%2d", &oh, &om) != 2 || oh < 0 || oh > 14 || om < 0 || om > 59)
            return false;
        // The sign applies to hours and minutes together: "-01:30" gives -90, not -60 + 30.
        offset = std::chrono::minutes((oh * 60 + om) * (rest[0] == '-' ? -1 : 1));
    } else {
        return false;
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields without applying the machine's zone, and carries second 60, allowed
    // above for a leap second, into the next minute.
    const std::time_t wall = timegm(&tm);
    // The time stored is the wall reading, with the offset kept beside it; a caller wanting the
    // instant must subtract. All failures return before this point, so out is then untouched.
    out.time = std::chrono::system_clock::from_time_t(wall);
    out.utcOffset = offset;
    return true;
}

void AnalyticsData::Write(nlohmann::json& out) const {
    out["m_firstLaunch"] = FormatUtc(m_firstLaunch);
    out["m_lastLaunch"] = FormatLocal(m_lastLaunch);
    out["m_loggedSession"] = m_loggedSession;
    out["m_sessionsCount"] = m_sessionsCount;
    out["m_loggedSet"] = m_loggedSet;
    out["m_watchedAdsCount"] = m_watchedAdsCount;
    out["m_loggedWatchedAds"] = m_loggedWatchedAds;
    out["m_dayOneEventSended"] = m_dayOneEventSended;
    out["m_dayOneLongSessionSended"] = m_dayOneLongSessionSended;
    out["m_dayTwoLongSessionSended"] = m_dayTwoLongSessionSended;
    out["m_dayThreeLongSessionSended"] = m_dayThreeLongSessionSended;
    out["m_wasDay1Retention"] = m_wasDay1Retention;
    out["m_monetizationEventSent"] = m_monetizationEventSent;
}

void AnalyticsData::Read(const nlohmann::json& in) {
    // A missing date keeps the target's value; one that is present must be a readable string.
    auto readDate = [&in](const char* key, engine::LocalDateTime& target) {
        auto it = in.find(key);
        if (it == in.end()) return;
        if (!it->is_string() || !Parse(it->get<std::string>(), target))
            throw std::runtime_error(std::string(key) + " is not an ISO 8601 date");
    };
    // Starts from the present value with a zero offset, so a missing key leaves m_firstLaunch as
    // it was. A stored 10:00 at +02:00 becomes 08:00 UTC.
    engine::LocalDateTime first{};
    first.time = m_firstLaunch;
    readDate("m_firstLaunch", first);
    // The stored reading is the local wall time; the instant is that minus its offset.
    m_firstLaunch = first.time - first.utcOffset;
    engine::LocalDateTime last = m_lastLaunch;
    readDate("m_lastLaunch", last);
    m_lastLaunch = last;
    ReadIf(in, "m_loggedSession", m_loggedSession);
    ReadIf(in, "m_sessionsCount", m_sessionsCount);
    ReadIf(in, "m_loggedSet", m_loggedSet);
    ReadIf(in, "m_watchedAdsCount", m_watchedAdsCount);
    ReadIf(in, "m_loggedWatchedAds", m_loggedWatchedAds);
    ReadIf(in, "m_dayOneEventSended", m_dayOneEventSended);
    ReadIf(in, "m_dayOneLongSessionSended", m_dayOneLongSessionSended);
    ReadIf(in, "m_dayTwoLongSessionSended", m_dayTwoLongSessionSended);
    ReadIf(in, "m_dayThreeLongSessionSended", m_dayThreeLongSessionSended);
    ReadIf(in, "m_wasDay1Retention", m_wasDay1Retention);
    ReadIf(in, "m_monetizationEventSent", m_monetizationEventSent);
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds
