#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Off = 5 };

struct LogRecord {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

// Process-wide log. Records below the level are dropped before any sink sees them,
// except by capturing sinks, which tests use to read every line.
class Log {
public:
    static void Write(LogLevel level, std::string message);

    template <class... A>
    static void Trace(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Trace, f, std::forward<A>(a)...); }
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Debug, f, std::forward<A>(a)...); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Info, f, std::forward<A>(a)...); }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Warning, f, std::forward<A>(a)...); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Emit(LogLevel::Error, f, std::forward<A>(a)...); }

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // "trace", "debug", "info", "warning", "error", "off"; anything else gives `fallback`.
    static LogLevel ParseLevel(std::string_view text, LogLevel fallback = LogLevel::Info);
    static std::string_view LevelName(LogLevel level);
    // A value for a log line: as it stands up to `maxBytes`, else its first bytes (never a
    // broken character), "..." and its full length, so a stored value of any length cannot
    // flood the log.
    static std::string Clip(std::string_view text, size_t maxBytes = 80);

    static void AddSink(std::shared_ptr<ILogSink> sink, bool seesEveryLevel = false);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Whether the standard-error sink is attached (the app turns it off under tests).
    static void SetConsoleEnabled(bool enabled);

private:
    template <class... A>
    static void Emit(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        Write(level, fmt::format(f, std::forward<A>(a)...));
    }
};

// Keeps every record it sees; tests attach one with ScopedLogCapture.
class CapturingLogSink : public ILogSink {
public:
    void Write(const LogRecord& record) override;

    std::vector<LogRecord> Records() const;
    // Lines of at least `level` that contain `text`.
    size_t Count(LogLevel level, std::string_view text = {}) const;
    bool Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }
    // Lines of exactly `level`.
    size_t CountExact(LogLevel level, std::string_view text = {}) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& Sink() { return *sink_; }
    CapturingLogSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<CapturingLogSink> sink_;
};

}  // namespace engine
