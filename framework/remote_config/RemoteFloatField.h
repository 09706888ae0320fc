#pragma once

#include "framework/remote_config/RemoteField.h"

namespace Orvik::Core::RemoteConfigs::Attributes {

// A number in the invariant culture with every number style: white space around, a leading
// or trailing sign or parentheses for negative, "." as decimal point, "," as thousands
// separator in the integer part, an exponent, the currency sign "¤". 0 on failure; a
// value that is not finite as a 32-bit real (overflow, "NaN", "Infinity") fails too.
class RemoteFloatField : public RemoteField {
public:
    using Value = float;
    using RemoteField::RemoteField;

    bool TryParse(const std::string& text, std::any& value) const override;
    std::type_index ValueType() const override { return typeid(float); }
    std::string ToJsonText(const std::any& value) const override;

    static bool Parse(const std::string& text, float& value);
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
