#pragma once

#include "sdk/remoteconfig/ValueSource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// One remote-configuration value. Values are kept as text, as the hosted service sends them;
// the typed reads convert on demand. A text that does not convert gives the type's zero value
// and a warning naming the key.
class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string key, std::string text, ValueSource source)
        : key_(std::move(key)), text_(std::move(text)), source_(source) {}

    const std::string& Key() const { return key_; }
    ValueSource Source() const { return source_; }

    std::string StringValue() const { return text_; }
    // "1", "true", "t", "yes", "y", "on" are true and "0", "false", "f", "no", "n", "off" and
    // the empty text false, letter case ignored.
    bool BooleanValue() const;
    int64_t LongValue() const;
    double DoubleValue() const;
    std::vector<uint8_t> ByteArrayValue() const { return {text_.begin(), text_.end()}; }

    // The same conversions without the warning; false when the text does not convert.
    static bool TryParseBool(const std::string& text, bool& out);
    static bool TryParseLong(const std::string& text, int64_t& out);
    static bool TryParseDouble(const std::string& text, double& out);

private:
    std::string key_;
    std::string text_;
    ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace sdk
