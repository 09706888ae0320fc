#pragma once

#include <string>

namespace GDPR {

// Where the consent choices are kept; booleans as 1 or 0.
class IDataStorage {
public:
    virtual ~IDataStorage() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // True only when the stored value is 1.
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace GDPR
