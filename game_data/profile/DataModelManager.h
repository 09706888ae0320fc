#pragma once

#include "engine/core/Component.h"
#include "game_data/profile/IUserProfileModel.h"

#include <memory>

namespace Managers {

// Loads the profile into the model when the game scene is created, and lets go of it when
// the scene is destroyed. Created after ServiceLocator (project execution order).
class DataModelManager : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Profile::IUserProfileModel> _userModel;
};

}  // namespace Managers
