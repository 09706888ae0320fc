#pragma once

#include "engine/di/SignalDeclaration.h"

#include <memory>
#include <utility>

namespace engine {

// Returned by DeclareSignal: container.DeclareSignal<AdsInitedSignal>().OptionalSubscriber();
class SignalDeclarationBuilder {
public:
    explicit SignalDeclarationBuilder(std::shared_ptr<SignalDeclaration> declaration)
        : declaration_(std::move(declaration)) {}

    // Firing with no subscriber is fine (no warning).
    SignalDeclarationBuilder& OptionalSubscriber() {
        if (declaration_) declaration_->optionalSubscriber = true;
        return *this;
    }
    // Firing with no subscriber logs a warning (the default).
    SignalDeclarationBuilder& RequireSubscriber() {
        if (declaration_) declaration_->optionalSubscriber = false;
        return *this;
    }
    bool IsValid() const { return static_cast<bool>(declaration_); }

private:
    std::shared_ptr<SignalDeclaration> declaration_;
};

}  // namespace engine
