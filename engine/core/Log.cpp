/*
 * Filters records by level and hands them to the console and the attached sinks. The settings live
 * in one process-wide LogState behind one mutex; Log::Write copies what it needs under the lock
 * and calls the sinks after releasing it. CapturingLogSink stores records under a mutex of its
 * own, and ScopedLogCapture keeps one attached for as long as it lives, whatever the level is.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct SinkEntry {
    std::shared_ptr<ILogSink> sink;
    bool seesEveryLevel = false;
};

class ConsoleSink : public ILogSink {
public:
    void Write(const LogRecord& record) override {
        // LevelName gives a string_view, which need not end in a null, so %s gets a std::string
        // made from it.
        std::fprintf(stderr, "[%s] %s\n", std::string(Log::LevelName(record.level)).c_str(), record.message.c_str());
    }
};

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    std::vector<SinkEntry> sinks;
    std::shared_ptr<ILogSink> console = std::make_shared<ConsoleSink>();
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging stays valid during static teardown
    return *state;
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
    auto& s = State();
    std::vector<SinkEntry> sinks;
    bool toConsole = false;
    {
        std::lock_guard lock(s.mutex);
        // The copied shared pointers keep a sink alive if it is removed meanwhile. The mutex is
        // not recursive, so it has to be free again before a sink runs, or a sink that calls Log
        // would deadlock.
        sinks = s.sinks;
        // The Off test matters for a record written at Off itself, which would pass 5 >= 5.
        toConsole = s.consoleEnabled && level >= s.level && s.level != LogLevel::Off;
    }
    LogRecord record{level, std::move(message)};
    if (toConsole) s.console->Write(record);
    for (auto& entry : sinks) {
        if (entry.seesEveryLevel || (level >= Level() && Level() != LogLevel::Off)) entry.sink->Write(record);
    }
}

void Log::SetLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().level = level;
}

LogLevel Log::Level() {
    std::lock_guard lock(State().mutex);
    return State().level;
}

// Names must match exactly, in lower case; "warn" is taken as well as "warning".
LogLevel Log::ParseLevel(std::string_view text, LogLevel fallback) {
    static constexpr std::pair<std::string_view, LogLevel> names[] = {
        {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug},     {"info", LogLevel::Info},
        {"warning", LogLevel::Warning}, {"warn", LogLevel::Warning}, {"error", LogLevel::Error},
        {"off", LogLevel::Off}};
    for (auto& [name, level] : names) {
        if (name == text) return level;
    }
    return fallback;
}

std::string Log::Clip(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // For "aéb" (4 bytes) and a limit of 2, byte 2 is the second half of é, so the cut moves back
    // to 1 and the result is "a... (4 bytes)". Reading text[end] is in range because the text is
    // longer than maxBytes here.
    size_t end = maxBytes;
    // Back up over UTF-8 continuation bytes so the cut falls between characters.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return fmt::format("{}... ({} bytes)", text.substr(0, end), text.size());
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "trace";
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: return "off";
    }
    return "?";
}

void Log::AddSink(std::shared_ptr<ILogSink> sink, bool seesEveryLevel) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back({std::move(sink), seesEveryLevel});
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Drops each entry with this sink, so one added twice is gone after one call. A Write that has
    // already copied the list may still reach it.
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const SinkEntry& e) { return e.sink == sink; }),
                sinks.end());
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
}

void CapturingLogSink::Write(const LogRecord& record) {
    std::lock_guard lock(mutex_);
    records_.push_back(record);
}

std::vector<LogRecord> CapturingLogSink::Records() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can walk it while other threads log.
    return records_;
}

size_t CapturingLogSink::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level >= level && r.message.find(text) != std::string::npos;
    });
}

size_t CapturingLogSink::CountExact(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return std::count_if(records_.begin(), records_.end(), [&](const LogRecord& r) {
        return r.level == level && r.message.find(text) != std::string::npos;
    });
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CapturingLogSink>()) { Log::AddSink(sink_, true); }

ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(sink_); }

}  // namespace engine
