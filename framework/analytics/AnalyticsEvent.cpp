/*
 * Builds an event parameter by parameter and writes it as one line of text. Parameters keep the
 * order in which they were added, and ToString prints them in that order.
 */
#include "framework/analytics/AnalyticsEvent.h"

#include <stdexcept>

namespace Orvik::Core::Platform::Analytics {

AnalyticsEvent::AnalyticsEvent(std::string name) : m_name(std::move(name)) {}

AnalyticsEvent& AnalyticsEvent::AddParameter(const std::string& key, AnalyticsValue value) {
    // The map's emplace would keep the first value and silently drop the second, so a duplicate is
    // caught here, before anything changes.
    if (m_parameters.find(key) != m_parameters.end())
        throw std::invalid_argument("AnalyticsEvent " + m_name + ": parameter '" + key + "' is already present");
    m_parameters.emplace(key, std::move(value));
    return *this;
}

namespace {

// Messaging device tokens travel with events but never reach a log line.
bool IsSecretParameter(const std::string& key) { return key == "firebase_device_token"; }

}  // namespace

std::string AnalyticsEvent::ToString() const {
    std::string text = m_name + " (";
    bool first = true;
    for (const auto& [key, value] : m_parameters) {
        if (!first) text += ", ";
        first = false;
        // Only this text is redacted; Parameters() still returns the real token.
        text += "\"" + key + "\": \"" + (IsSecretParameter(key) ? std::string("<redacted>") : AnalyticsValueText(value)) + "\"";
    }
    return text + ")";
}

}  // namespace Orvik::Core::Platform::Analytics
