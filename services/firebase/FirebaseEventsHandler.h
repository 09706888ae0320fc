#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "services/firebase/AffectedParameter.h"

#include <vector>

class FirebaseManager;

// Collects the remote values that were replaced by a fallback and logs them after the mapping
// (an error line; also a non-fatal crash report when the values were fetched in time).
class FirebaseEventsHandler : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    static const std::vector<AffectedParameter>& AffectedParameters() { return m_affectedParameters; }
    // The log text of the collected issues.
    static std::string IssueText();

private:
    void OnConfigUpdated(bool isTimeOut);
    void Log(bool isTimeOut);

    static inline std::vector<AffectedParameter> m_affectedParameters;
    engine::Subscription issue_;
    engine::Subscription updated_;
};
