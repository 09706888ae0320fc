#pragma once

#include "ui/popups/PopupType.h"
#include "ui/screens/ScreenType.h"

#include "engine/core/Component.h"

// On the screen director's object: opens a chosen popup or screen, for the developer screen.
class TestShowUi : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;

    // The one next to the popup manager; null without one.
    static TestShowUi* Instance();

    // Opens testPopupType with no info and no hide callback; false when it did not open.
    bool SHOW_TEST_POPUP();
    // A plain switch to testScreenType without screen info; false when it did not switch.
    bool SHOW_TEST_SCREEN();

    PopupType testPopupType = PopupType::GameKey;
    ScreenType testScreenType = ScreenType::Menu;
};
