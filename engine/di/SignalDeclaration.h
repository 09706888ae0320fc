#pragma once

#include <memory>
#include <string>

namespace engine {

// A signal type declared on a SignalBus: its listeners (an engine::Event<const T&>) and whether
// firing it without any listener is expected.
struct SignalDeclaration {
    std::string name;
    bool optionalSubscriber = false;
    std::shared_ptr<void> event;
};

}  // namespace engine
