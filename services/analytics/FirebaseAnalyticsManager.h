/*
 * Declares a sink that depends on two shared objects, a readiness source and an SDK, which come
 * from setters or from Inject; a setter called first wins.
 */
#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "services/analytics/AnalyticsManager.h"

#include <memory>

namespace sdk {
class AppAnalytics;
}
class IFirebaseReadiness;

// The hosted app-services suite's analytics sink (flag Firebase). Ready while the suite's
// start-up manager reports ready; collection follows consent.
class FirebaseAnalyticsManager : public Orvik::Ads::AnalyticsManager {
public:
    ~FirebaseAnalyticsManager() override;

    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    Flags AnalyticsType() const override { return Flags::Firebase; }
    bool IsInitialized() const override;
    void OnShareAnalyticsDataValueSet(Status status) override;
    void OnInitialized() override;

    // Call this before Start, which subscribes to the source held at that moment and does not
    // follow a later replacement.
    void SetReadiness(std::shared_ptr<IFirebaseReadiness> readiness) { m_firebaseManager = std::move(readiness); }
    sdk::AppAnalytics& Sdk();
    void SetSdk(std::shared_ptr<sdk::AppAnalytics> analytics) { sdk_ = std::move(analytics); }

protected:
    void SendEvent(const std::string& customEvent, const Parameters& customEventParams) override;

private:
    // Filled by Start only when the source was not ready yet.
    engine::rx::Disposable m_initDisposable;
    std::shared_ptr<IFirebaseReadiness> m_firebaseManager;
    std::shared_ptr<sdk::AppAnalytics> sdk_;
};
