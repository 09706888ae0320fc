/*
 * Gathers the issues the manager raises while it maps values, then writes them as one line when
 * the update event closes the mapping. This relies on UpdateConfigs raising its issues before that
 * event. The list is static, so it can be read without a handler at hand, and Awake is where it is
 * emptied.
 */
#include "services/firebase/FirebaseEventsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/hostedsuite/HostedSuite.h"
#include "services/firebase/FirebaseManager.h"
#include "services/firebase/RemoteConfigIssue.h"

#include <algorithm>
#include <cctype>

void FirebaseEventsHandler::Awake() {
    // One handler per run: issues of an earlier run (an engine before this one) are not this run's.
    m_affectedParameters.clear();
}

void FirebaseEventsHandler::Start() {
    FirebaseManager* manager = GetGameObject().GetComponent<FirebaseManager>();
    // The handler may sit on another object than the manager, so the running instance is the
    // second choice.
    if (!manager) manager = FirebaseManager::Instance();
    if (!manager) {
        engine::Log::Error("FirebaseEventsHandler: no hosted-backend manager; remote value issues are not logged");
        return;
    }
    issue_ = manager->EventOnConfigIssue.Subscribe([](const std::map<std::string, std::string>& issue) {
        auto value = [&issue](const char* key) {
            auto it = issue.find(key);
            return it == issue.end() ? std::string() : it->second;
        };
        // A received value can be anything the server sent; the log and the report take its start.
        m_affectedParameters.push_back({value("parameter_name"), engine::Log::Clip(value("received_value"), 200),
                                        engine::Log::Clip(value("applied_value"), 200)});
    });
    updated_ = manager->EventOnConfigUpdated.Subscribe([this](bool isTimeOut) { OnConfigUpdated(isTimeOut); });
}

// The update callback holds a bare pointer to this handler, so it must not stay subscribed once
// the handler is gone.
void FirebaseEventsHandler::OnDisable() {
    issue_.Unsubscribe();
    updated_.Unsubscribe();
}

void FirebaseEventsHandler::OnConfigUpdated(bool isTimeOut) {
    // A timeout is logged even with an empty list; a mapping in time is logged only if a value was
    // replaced.
    if (isTimeOut || !m_affectedParameters.empty()) Log(isTimeOut);
}

std::string FirebaseEventsHandler::IssueText() {
    RemoteConfigIssue issue{engine::Application::Version(), m_affectedParameters};
    std::string json = issue.ToJson().dump();
    // Lowers the whole text, keys and values alike. The unsigned char parameter matters: tolower
    // is undefined for the negative values that bytes above 127 can have as plain char.
    std::transform(json.begin(), json.end(), json.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "[remote_config_issue]: " + json;
}

void FirebaseEventsHandler::Log(bool isTimeOut) {
    const std::string text = IssueText();
    engine::Log::Error("{}", text);
    if (isTimeOut) return;
    if (FirebaseManager* manager = FirebaseManager::Instance()) manager->Suite().RecordNonFatal(text);
}
