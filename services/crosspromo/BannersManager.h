#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Container;
}
namespace Vantreo::CrossPromo {
class CrossPromoView;
}

namespace Managers {

// The game's two cross-promotion slots, on the menu screen and on the restart screen. The
// screen director sets them up once and shows and hides them as screens change.
class BannersManager : public engine::Component {
public:
    static BannersManager* Instance() { return instance.Get(); }

    void Init();
    void ShowMainScreenBanner();
    void ShowRestartScreenBanner();
    void HideMainScreenBanner();
    void HideRestartScreenBanner();

    // Slots whose screens are made later hand their views over here.
    void SetMainScreenView(Vantreo::CrossPromo::CrossPromoView* view);
    void SetRestartScreenView(Vantreo::CrossPromo::CrossPromoView* view);
    Vantreo::CrossPromo::CrossPromoView* MainScreenView() const { return crossPromoMainScreenView.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Inject(engine::Container& container) override { m_container = &container; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Install(engine::Ref<Vantreo::CrossPromo::CrossPromoView>& view, const char* slot);

    static inline engine::Ref<BannersManager> instance;

    engine::Container* m_container = nullptr;
    engine::Ref<Vantreo::CrossPromo::CrossPromoView> crossPromoRestartScreenView;
    engine::Ref<Vantreo::CrossPromo::CrossPromoView> crossPromoMainScreenView;
    bool initialized_ = false;
};

}  // namespace Managers
