#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Orvik::Storage {

// A value the storage writes as JSON. TypeName() is the full name (namespace and class); it is
// what a stored "$type" names when a member holds a type other than the one it declares.
class PersistentValue {
public:
    virtual ~PersistentValue() = default;
    virtual std::string TypeName() const = 0;
    virtual void Write(nlohmann::json& out) const = 0;
    virtual void Read(const nlohmann::json& in) = 0;
};

// Writes a member holding a persistent value: nothing for null, "$type" when the runtime type
// is not the declared one.
void WriteMember(nlohmann::json& out, const std::string& key, const std::shared_ptr<PersistentValue>& value,
                 const std::string& declaredType);
// Reads a member back: null when absent or null; the "$type" it names, or else the declared type.
// A type outside the registry throws.
std::shared_ptr<PersistentValue> ReadMember(const nlohmann::json& in, const std::string& key,
                                            const std::string& declaredType);

}  // namespace Orvik::Storage
