/*
 * Binds each component type of the shop to the name under which the registry knows it. The names
 * are plain strings, so renaming a class does not change them, and a new shop component needs its
 * own line here.
 */
#include "ui/shop/ShopTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/shop/ChooseShopButton.h"
#include "ui/shop/KeysView.h"
#include "ui/shop/ShopListElement.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SkinWindowDrawer.h"
#include "ui/shop/SwipeControllerV.h"

void RegisterShopTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<Ui::Screens::Shop::ShopListElement>("ShopListElement");
    ComponentRegistry::Register<ShopPanel>("ShopPanel");
    ComponentRegistry::Register<SwipeControllerV>("SwipeControllerV");
    ComponentRegistry::Register<ChooseShopButton>("ChooseShopButton");
    ComponentRegistry::Register<Ui::KeysView>("KeysView");
    ComponentRegistry::Register<Ui::Screens::Shop::SkinWindowDrawer>("SkinWindowDrawer");
}
