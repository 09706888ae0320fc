#pragma once

#include <string>

namespace Profile {

class IUserData {
public:
    virtual ~IUserData() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    // Inventory id of the current character skin.
    virtual const std::string& SkinId() const = 0;
    virtual void SetSkinId(std::string id) = 0;
    // Inventory id of the current ball skin.
    virtual const std::string& BallId() const = 0;
    virtual void SetBallId(std::string id) = 0;
};

}  // namespace Profile
