#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when the container cannot give what was asked for: no binding, more than one binding
// for a single resolve, a dependency cycle, or a bound object that cannot be made.
class ResolveError : public std::runtime_error {
public:
    ResolveError(std::string typeName, std::string id, const std::string& reason);

    const std::string& TypeName() const { return typeName_; }
    const std::string& Id() const { return id_; }

private:
    std::string typeName_;
    std::string id_;
};

}  // namespace engine
