#pragma once

#include "framework/remote_config/RemoteField.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvik::Core::RemoteConfigs::Attributes {

// Exactly the name of a member of E (case-sensitive; numbers are not accepted). The members
// are listed by the declaring class, since C++ cannot list them itself. On failure the value
// is empty.
template <class E>
    requires std::is_enum_v<E>
class RemoteEnumField : public RemoteField {
public:
    using Value = E;

    RemoteEnumField(std::string name, std::vector<std::pair<std::string, E>> members)
        : RemoteField(std::move(name)), members_(std::move(members)) {}

    std::type_index EnumType() const { return typeid(E); }
    const std::vector<std::pair<std::string, E>>& Members() const { return members_; }

    bool TryParse(const std::string& text, std::any& value) const override {
        for (const auto& [memberName, member] : members_) {
            if (memberName == text) {
                value = member;
                return true;
            }
        }
        value.reset();
        return false;
    }
    std::type_index ValueType() const override { return typeid(E); }
    // The member's number, as JSON serializers write enumerations by default.
    std::string ToJsonText(const std::any& value) const override {
        if (const E* e = std::any_cast<E>(&value)) return std::to_string(static_cast<long long>(*e));
        return "null";
    }

private:
    std::vector<std::pair<std::string, E>> members_;
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
