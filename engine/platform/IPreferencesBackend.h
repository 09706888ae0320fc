#pragma once

#include <string>
#include <string_view>

namespace engine {

// A key-value store of ints, floats and strings. Each key holds one value of one type;
// reading it as another type answers the default, as if the key were missing.
class IPreferencesBackend {
public:
    virtual ~IPreferencesBackend() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    // Writes are durable when they return; this exists for callers that expect to flush.
    virtual void Save() {}

    // Writes between these two calls reach the store together or not at all; the scopes nest
    // and only the outermost end commits. Use PreferencesTransaction rather than calling them.
    virtual void BeginTransaction() {}
    virtual void EndTransaction() {}
};

}  // namespace engine
