/*
 * Releases subscriptions for one key or for all, taking them out of the map before disposing.
 * IsEmpty looks at the lists, so a key whose list was freed does not count as content.
 */
#include "framework/utils/SubscribersContainer.h"

namespace Orvik::Core::Utils {

SubscribersContainer::~SubscribersContainer() { FreeAllSubscribers(); }

void SubscribersContainer::FreeSubscribers(const void* key) {
    auto it = m_subscribeMap.find(KeyOf(key));
    if (it == m_subscribeMap.end()) return;
    // Disposing may run code that files new subscriptions: work on the list taken out.
    std::vector<engine::rx::Disposable> subscriptions = std::move(it->second);
    it->second.clear();
    for (auto& subscription : subscriptions) subscription.Dispose();
}

void SubscribersContainer::FreeAllSubscribers() {
    // A subscription filed during disposal lands in the emptied map and outlives this pass.
    auto all = std::move(m_subscribeMap);
    m_subscribeMap.clear();
    // Keys come in pointer order, so owners are not released in filing order.
    for (auto& [key, subscriptions] : all) {
        for (auto& subscription : subscriptions) subscription.Dispose();
    }
}

bool SubscribersContainer::IsEmpty() const {
    for (const auto& [key, subscriptions] : m_subscribeMap) {
        if (!subscriptions.empty()) return false;
    }
    return true;
}

}  // namespace Orvik::Core::Utils
