#pragma once

#include "framework/remote_config/RemoteField.h"

namespace Orvik::Core::RemoteConfigs::Attributes {

// "True" or "False" in any letter case, white space around allowed; false on failure.
class RemoteBoolField : public RemoteField {
public:
    using Value = bool;
    using RemoteField::RemoteField;

    bool TryParse(const std::string& text, std::any& value) const override;
    std::type_index ValueType() const override { return typeid(bool); }
    std::string ToJsonText(const std::any& value) const override;

    static bool Parse(const std::string& text, bool& value);
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
