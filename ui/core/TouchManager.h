#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

#include <vector>

// The UI input lock, keyed by owner. Any owner's lock switches the event system off; the
// release of any listed owner switches it back on, even while other owners are still listed,
// so one forgotten release can never leave the player without input.
class TouchManager : public engine::Component {
public:
    static TouchManager* Instance() { return instance_.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Without an instance both do nothing. An owner is listed once however often it locks.
    static void DisableInput(const void* owner);
    // Only a listed owner's release counts; an owner that never locked is ignored.
    static void EnableInput(const void* owner);

    // The owners that have locked and not released.
    static std::vector<const void*> DisableObjects();
    // Whether the event system is switched off by the lock.
    static bool IsInputDisabled();

    engine::ui::EventSystem* MainEventSystem() const { return mainEventSystem_.Get(); }
    void SetMainEventSystem(engine::ui::EventSystem* eventSystem) { mainEventSystem_ = eventSystem; }

    // Three fingers at once in a development build, on every frame they stay; or a press of F3
    // in a window, once per press.
    static inline engine::Event<> OnDebug;

private:
    void SetEventSystemEnabled(bool enabled);

    static inline engine::Ref<TouchManager> instance_;
    engine::Ref<engine::ui::EventSystem> mainEventSystem_;
    std::vector<const void*> disableObjects_;
    bool inputDisabled_ = false;
};
