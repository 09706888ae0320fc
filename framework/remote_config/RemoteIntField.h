#pragma once

#include "framework/remote_config/RemoteField.h"

#include <cstdint>

namespace Orvik::Core::RemoteConfigs::Attributes {

// A decimal 32-bit integer: white space around allowed, an optional leading sign, no
// separators, no decimal point; 0 on failure (also when out of range).
class RemoteIntField : public RemoteField {
public:
    using Value = int32_t;
    using RemoteField::RemoteField;

    bool TryParse(const std::string& text, std::any& value) const override;
    std::type_index ValueType() const override { return typeid(int32_t); }
    std::string ToJsonText(const std::any& value) const override;

    static bool Parse(const std::string& text, int32_t& value);
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
