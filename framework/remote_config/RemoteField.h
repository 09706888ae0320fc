#pragma once

#include <any>
#include <string>
#include <typeindex>

namespace Orvik::Core::RemoteConfigs::Attributes {

// Marks a settings field as remotely configurable: its remote key and how remote text turns
// into the field's type.
class RemoteField {
public:
    explicit RemoteField(std::string name) : name_(std::move(name)) {}
    virtual ~RemoteField() = default;

    // The remote key.
    const std::string& Name() const { return name_; }

    // Parses `text`; on failure `value` is still filled with the type's failure value.
    virtual bool TryParse(const std::string& text, std::any& value) const = 0;
    // The type of the values TryParse produces.
    virtual std::type_index ValueType() const = 0;
    // The JSON text of a value of that type.
    virtual std::string ToJsonText(const std::any& value) const = 0;

private:
    std::string name_;
};

}  // namespace Orvik::Core::RemoteConfigs::Attributes
