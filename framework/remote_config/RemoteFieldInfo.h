#pragma once

#include "framework/remote_config/RemoteField.h"

#include "engine/core/Log.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Orvik::Core::RemoteConfigs {

class RemoteConfig;

// One remote field of a settings class: its attribute (key and parse rule) and access to the
// field of an asset object. Made with Of(), from a pointer to the member.
class RemoteFieldInfo {
public:
    std::shared_ptr<const Attributes::RemoteField> Attribute;
    // The class that declares the field (for log lines).
    std::string DeclaringClass;
    std::function<std::any(const RemoteConfig&)> Get;
    // False when the asset is not of the declaring class or the value is of another type.
    std::function<bool(RemoteConfig&, const std::any&)> Set;

    const std::string& Name() const { return Attribute->Name(); }

    template <class Attr, class Owner, class Value>
    static RemoteFieldInfo Of(std::string declaringClass, Value Owner::*member, std::shared_ptr<const Attr> attribute) {
        static_assert(std::is_base_of_v<Attributes::RemoteField, Attr>);
        static_assert(std::is_same_v<typename Attr::Value, Value>, "the attribute does not parse the field's type");
        RemoteFieldInfo info;
        info.Attribute = std::move(attribute);
        info.DeclaringClass = std::move(declaringClass);
        info.Get = [member](const RemoteConfig& config) -> std::any {
            const auto* owner = dynamic_cast<const Owner*>(&config);
            if (!owner) return {};
            return owner->*member;
        };
        info.Set = [member](RemoteConfig& config, const std::any& value) {
            auto* owner = dynamic_cast<Owner*>(&config);
            const Value* typed = std::any_cast<Value>(&value);
            if (!owner || !typed) return false;
            owner->*member = *typed;
            return true;
        };
        return info;
    }
};

}  // namespace Orvik::Core::RemoteConfigs
