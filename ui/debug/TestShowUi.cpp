/*
 * Opens the popup or screen chosen in its two fields by handing the choice to the manager on its
 * own object. Both open methods look that manager up on each call, log an error and return false
 * when it is missing, and otherwise return the manager's own answer.
 */
#include "ui/debug/TestShowUi.h"

#include "ui/popups/PopupManager.h"
#include "ui/screens/UiManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"

#include <string_view>
#include <vector>

namespace {
// Popup type names by number, from the one list of names; unused numbers have none.
const std::vector<std::string_view>& PopupTypeNames() {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        // The list ends at PopupType::Mission; a type with a higher number is left out unless this
        // bound moves with it.
        for (int type = 0; type <= static_cast<int>(PopupType::Mission); ++type) {
            const std::string_view name = PopupTypeName(static_cast<PopupType>(type));
            // The name returned for -1 marks an unused number. Such a number gets an empty entry
            // instead of being skipped, so that index and type number stay equal: with only 0 and
            // 2 named, the list is name, empty, name.
            out.push_back(name == PopupTypeName(static_cast<PopupType>(-1)) ? std::string_view() : name);
        }
        return out;
    }();
    return names;
}
}  // namespace

void TestShowUi::Fields(engine::FieldVisitor& v) {
    v.Field("testPopupType", testPopupType, PopupTypeNames());
    v.Field("testScreenType", testScreenType, kScreenTypeNames);
}

TestShowUi* TestShowUi::Instance() {
    auto* popups = PopupManager::Instance();
    return popups ? popups->GetGameObject().GetComponent<TestShowUi>() : nullptr;
}

bool TestShowUi::SHOW_TEST_POPUP() {
    auto* popups = GetGameObject().GetComponent<PopupManager>();
    if (!popups) {
        engine::Log::Error("TestShowUi on '{}': no popup manager on its object", GetGameObject().Name());
        return false;
    }
    return popups->SHOW_TEST_POPUP(static_cast<int>(testPopupType));
}

bool TestShowUi::SHOW_TEST_SCREEN() {
    auto* screens = GetGameObject().GetComponent<UiManager>();
    if (!screens) {
        engine::Log::Error("TestShowUi on '{}': no screen director on its object", GetGameObject().Name());
        return false;
    }
    return screens->HideCurrentAndShow(testScreenType);
}
