#pragma once

#include <string>

namespace engine {
class FieldVisitor;
}

namespace Orvik::Core::Ads {

// A pair of per-platform ad keys.
class CrossPlatformKey {
public:
    std::string m_androidKey;
    std::string m_iosKey;

    // The Android key when running on Android, the iOS key otherwise.
    const std::string& GetKey() const;
    void Fields(engine::FieldVisitor& v);
};

}  // namespace Orvik::Core::Ads
