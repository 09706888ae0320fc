/*
 * Pairs each concrete HUD component class with the string under which the registry knows it.
 * RegisterHudTypes makes one Register call per class and keeps no state of its own. The shared
 * bases, StagesBar and BaseStageImage, are not entered here, only the kinds built on them. Each
 * string is spelled exactly like its class; changing one would break data that still asks for the
 * component by the old name.
 */
#include "ui/hud/HudTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/hud/AimChallengeStages.h"
#include "ui/hud/AnnouncerController.h"
#include "ui/hud/BonusLevelStages.h"
#include "ui/hud/CoinBar.h"
#include "ui/hud/HumanChallengeStages.h"
#include "ui/hud/KeyBar.h"
#include "ui/hud/KeyImage.h"
#include "ui/hud/ScaledStageImage.h"
#include "ui/hud/SpriteChangeStageImage.h"
#include "ui/hud/UsualLevelBar.h"
#include "ui/hud/UsualSequenceChallengeStages.h"
#include "ui/hud/WinAnnouncer.h"

void RegisterHudTypes() {
    using engine::ComponentRegistry;

    // stage progress bars and their markers
    ComponentRegistry::Register<UsualLevelBar>("UsualLevelBar");
    ComponentRegistry::Register<UsualSequenceChallengeStages>("UsualSequenceChallengeStages");
    ComponentRegistry::Register<AimChallengeStages>("AimChallengeStages");
    ComponentRegistry::Register<HumanChallengeStages>("HumanChallengeStages");
    ComponentRegistry::Register<BonusLevelStages>("BonusLevelStages");
    ComponentRegistry::Register<ScaledStageImage>("ScaledStageImage");
    ComponentRegistry::Register<SpriteChangeStageImage>("SpriteChangeStageImage");

    // coin and key bars, goal announcers
    ComponentRegistry::Register<CoinBar>("CoinBar");
    ComponentRegistry::Register<KeyBar>("KeyBar");
    ComponentRegistry::Register<KeyImage>("KeyImage");
    ComponentRegistry::Register<AnnouncerController>("AnnouncerController");
    ComponentRegistry::Register<WinAnnouncer>("WinAnnouncer");
}
