#pragma once

namespace Managers {

// Preferences keys and default ids of the current skins.
class PlayerSkinManager {
public:
    static constexpr const char* CURRENT_SKIN = "current_skin";
    static constexpr const char* DEFAULT_SKIN = "default_skin_id";
    static constexpr const char* CURRENT_BALL_SKIN = "current_ball_skin";
    static constexpr const char* DEFAULT_BALL_SKIN = "default_ball_skin_id";
    // An id that contains this is owned without being stored.
    static constexpr const char* DEFAULT_SKIN_PREFIX = "default";

    static const char* CurrentSkin() { return CURRENT_SKIN; }
    static const char* CurrentBallSkin() { return CURRENT_BALL_SKIN; }
};

}  // namespace Managers
