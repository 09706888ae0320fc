#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "engine/motion/reactive/Observable.h"

#include <functional>
#include <map>
#include <vector>

namespace Orvik::Core::Utils {

// Reactive subscriptions filed by a lifetime key (any object; null means the container
// itself), so that one owner's subscriptions can be released together. The container's own
// destruction releases every subscription it still holds.
class SubscribersContainer {
public:
    SubscribersContainer() = default;
    ~SubscribersContainer();
    SubscribersContainer(const SubscribersContainer&) = delete;
    SubscribersContainer& operator=(const SubscribersContainer&) = delete;

    template <class T>
    void Subscribe(const engine::rx::Observable<T>& observable, std::function<void(const T&)> callback,
                   const void* key = nullptr) {
        engine::rx::Disposable subscription = observable.Subscribe(std::move(callback));
        m_subscribeMap[KeyOf(key)].push_back(std::move(subscription));
    }

    // Disposes the key's subscriptions in filing order and empties its list (the key stays).
    void FreeSubscribers(const void* key = nullptr);
    void FreeAllSubscribers();
    // True when no key is filed or every key's list is empty.
    bool IsEmpty() const;

private:
    const void* KeyOf(const void* key) const { return key ? key : this; }

    std::map<const void*, std::vector<engine::rx::Disposable>> m_subscribeMap;
};

}  // namespace Orvik::Core::Utils
