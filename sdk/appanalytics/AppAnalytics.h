#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

// Stand-in for the hosted app-services suite's analytics: events with typed parameters and
// the collection switch. It records what it was asked.
class AppAnalytics {
public:
    using Value = std::variant<std::string, int64_t, double>;
    struct Parameter {
        std::string name;
        Value value;
    };
    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void SetAnalyticsCollectionEnabled(bool enabled) {
        collectionEnabled_ = enabled;
        ++collectionSwitches_;
    }
    void LogEvent(const std::string& name, std::vector<Parameter> parameters) {
        events_.push_back({name, std::move(parameters)});
    }

    bool CollectionEnabled() const { return collectionEnabled_; }
    int CollectionSwitches() const { return collectionSwitches_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }
    void ClearRecords() { events_.clear(); }

private:
    bool collectionEnabled_ = true;
    int collectionSwitches_ = 0;
    std::vector<LoggedEvent> events_;
};

}  // namespace sdk
