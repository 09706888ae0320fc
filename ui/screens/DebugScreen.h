#pragma once

#include "ui/screens/BaseScreen.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <optional>
#include <string>
#include <vector>

class Map;

namespace engine::ui {
class Button;
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui

// The developer's cheat screen (development builds only): add coins and keys, jump to a level
// or a challenge, wipe the saved data and restart the game scene, own every skin until the
// game restarts, open any popup, and open the level map for the player's progress.
//
// The number fields take a whole number written in full and nothing else; anything else is
// refused with a message on the screen and its button changes nothing.
class DebugScreen : public BaseScreen {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // The popup types the drop-down offers, in value order from GameKey to ChallengeWelcome.
    static std::vector<std::string> TestPopupNames();
    // A whole number written in full (an optional sign and digits, within int); none otherwise.
    static std::optional<int> ParseInteger(const std::string& text);

    void OnCloseClicked();
    void OnSetLevelClicked();
    void OnResetClicked();
    void OnShowTestPopupClicked();
    void OnAddKeyClicked();
    void OnAddCoinClicked();
    void OnChallengeClicked();
    void OnLevelMapClicked();

    // The text the screen shows about the last refused entry; empty when there is none.
    std::string Message() const;
    // The level map the entry opened and nobody closed yet; null without one.
    static Map* OpenedMap() { return openedMap_.Get(); }

    // A completed-level count to jump to.
    static inline engine::Event<int> OnSetLevel;
    // A key was added.
    static inline engine::Event<> OnAddKey;
    static inline engine::Event<> OnClose;

    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> setLevelBtn;
    engine::Ref<engine::ui::Button> resetBtn;
    engine::Ref<engine::ui::Button> showTestPopupButton;
    engine::Ref<engine::ui::Button> addKeyButton;
    engine::Ref<engine::ui::Button> addCoinButton;
    engine::Ref<engine::ui::Button> challengeButton;
    engine::Ref<engine::ui::Button> levelMapButton;
    engine::Ref<engine::ui::InputField> levelNomber;
    engine::Ref<engine::ui::InputField> coinAmount;
    engine::Ref<engine::ui::InputField> challengeNumber;
    engine::Ref<engine::ui::Dropdown> testPopupDropDown;
    engine::Ref<engine::ui::Toggle> isAllOpen;
    engine::Ref<engine::ui::Text> messageText;

    // Keys are added only while the wallet holds at most this many.
    static constexpr int MAX_KEYS_FOR_ADD = 2;
    // The level field takes 1 up to this: a level past it would overflow the level arithmetic.
    static constexpr int MAX_LEVEL = 1000000;

private:
    // The field's integer within [min, max]; none, with the refusal shown on the screen, otherwise.
    std::optional<int> ReadInteger(const engine::Ref<engine::ui::InputField>& field, const char* what, int min, int max);
    void ShowMessage(const std::string& text);
    void Wire(const engine::Ref<engine::ui::Button>& button, void (DebugScreen::*handler)());

    std::vector<engine::Subscription> clicks_;
    // Outlives the screen: the map stays open after the screen closes, and the entry of the next
    // developer screen closes it.
    static inline engine::Ref<Map> openedMap_;
};
