/*
 * Runs the consent check as a waiting step that completes at once when no dialog is shown, and
 * otherwise when the policy is accepted. A missing root or controller also completes it, so a
 * broken consent module does not hold up the steps behind it.
 */
#include "services/consent/GdprWaiter.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "services/consent/GdprController.h"
#include "services/consent/GdprRoot.h"

namespace Orvik::Core {

void GdprWaiter::Inject(engine::Container& container) {
    AbstractWaiter::Inject(container);
    m_gdprRoot = container.TryResolve<GDPR::GdprRoot>();
}

void GdprWaiter::Execute() {
    GDPR::GdprRoot* root = m_gdprRoot ? m_gdprRoot.get() : GDPR::GdprRoot::Instance();
    if (!root) {
        engine::Log::Error("GdprWaiter: no consent module is bound; consent stays undecided");
        Complete(true);
        return;
    }
    std::weak_ptr<bool> alive = AliveToken();
    root->CheckGdpr([this, alive](bool dialogShown) {
        if (alive.expired()) return;
        // Looked up again because the answer may come long after Execute returned, when the
        // earlier pointer may no longer hold.
        GDPR::GdprRoot* current = GDPR::GdprRoot::Instance();
        if (!dialogShown || !current || !current->Controller()) {
            Complete(true);
            return;
        }
        // Kept in a member, since the acceptance comes after this callback has ended.
        accepted_ = current->Controller()->PrivacyPolicyAccepted.Subscribe([this, alive] {
            if (alive.expired()) return;
            Complete(true);
        });
    });
}

}  // namespace Orvik::Core
