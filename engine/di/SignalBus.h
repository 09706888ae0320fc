#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Subscription.h"
#include "engine/di/SignalDeclaration.h"
#include "engine/di/SignalDeclarationBuilder.h"
#include "engine/core/TypeNames.h"

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>

namespace engine {

// Typed messages between objects that do not know each other. A signal type is declared once
// (by an installer); then anyone subscribes and fires. A scene's bus forwards signals it does
// not declare itself to its parent bus (the project's).
//   Firing an undeclared signal logs an error (nothing is thrown).
//   Firing a declared signal nobody listens to logs a warning, unless it is OptionalSubscriber.
class SignalBus {
public:
    explicit SignalBus(std::shared_ptr<SignalBus> parent = nullptr) : parent_(std::move(parent)) {}
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class T>
    SignalDeclarationBuilder DeclareSignal() {
        auto& slot = declarations_[typeid(T)];
        if (slot) {
            Log::Warning("Signal '{}' is declared twice", slot->name);
            return SignalDeclarationBuilder(slot);
        }
        slot = std::make_shared<SignalDeclaration>();
        slot->name = TypeNames::Of<T>();
        slot->event = std::make_shared<Event<const T&>>();
        return SignalDeclarationBuilder(slot);
    }

    template <class T>
    bool IsDeclared() const {
        return Find(typeid(T)) != nullptr;
    }

    // The subscription ends with the returned handle. Empty (and an error logged) when the signal
    // is not declared.
    template <class T>
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        SignalDeclaration* declaration = Find(typeid(T));
        if (!declaration) {
            Log::Error("Subscribed to signal '{}', which was not declared", TypeNames::Of<T>());
            return Subscription();
        }
        return EventOf<T>(*declaration).Subscribe(std::move(handler));
    }

    template <class T>
    void Fire(const T& signal) {
        SignalDeclaration* declaration = Find(typeid(T));
        if (!declaration) {
            Log::Error("Fired signal '{}', which was not declared", TypeNames::Of<T>());
            return;
        }
        auto& event = EventOf<T>(*declaration);
        if (!event.HasListeners()) {
            if (!declaration->optionalSubscriber) Log::Warning("Fired signal '{}' with no subscribers", declaration->name);
            return;
        }
        event.Raise(signal);
    }
    template <class T>
    void Fire() {
        Fire(T{});
    }
    // Fires only when the signal is declared; silent otherwise.
    template <class T>
    void TryFire(const T& signal) {
        if (IsDeclared<T>()) Fire(signal);
    }

    template <class T>
    size_t SubscriberCount() const {
        SignalDeclaration* declaration = Find(typeid(T));
        return declaration ? EventOf<T>(*declaration).ListenerCount() : 0;
    }

private:
    SignalDeclaration* Find(std::type_index type) const {
        for (const SignalBus* bus = this; bus; bus = bus->parent_.get()) {
            if (auto it = bus->declarations_.find(type); it != bus->declarations_.end()) return it->second.get();
        }
        return nullptr;
    }
    template <class T>
    static Event<const T&>& EventOf(SignalDeclaration& declaration) {
        return *static_cast<Event<const T&>*>(declaration.event.get());
    }

    std::shared_ptr<SignalBus> parent_;
    std::map<std::type_index, std::shared_ptr<SignalDeclaration>> declarations_;
};

}  // namespace engine
