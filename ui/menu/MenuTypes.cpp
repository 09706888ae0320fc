/*
 * Registers two components under literal names and the support settings asset under its kTypeName,
 * so that name is kept in one place.
 */
#include "ui/menu/MenuTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/menu/AdsButton.h"
#include "ui/menu/SettingButton.h"
#include "ui/menu/SupportSettings.h"

void RegisterMenuTypes() {
    engine::ComponentRegistry::Register<SettingButton>("SettingButton");
    engine::ComponentRegistry::Register<AdsButton>("AdsButton");
    engine::ComponentRegistry::RegisterAsset<SupportSettings>(SupportSettings::kTypeName);
}
