#pragma once

namespace engine {

class Container;

// A plain code installer: adds bindings to a container. The project context runs its list of
// them in list order (ordering the list is the caller's business).
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
