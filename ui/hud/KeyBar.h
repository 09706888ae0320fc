#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
}
class KeyImage;

// The HUD's key slots: full for each key in the wallet. It shows for a moment when a key is
// picked up, and on the end screens.
class KeyBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Neither works before the bar has started; Hide not before the first Show.
    void Show();
    void Hide();
    // Every slot empty: the keys of a chest turn are spent.
    void EmptyAll();
    // Whether the bar was last shown and not hidden since.
    bool IsShown() const { return shown_; }

    // Editor settings.
    std::vector<engine::Ref<KeyImage>> keys;
    std::string fullKey;
    std::string unFullKey;
    engine::Ref<engine::ui::Image> backImage;
    float delayTimeOnCollect = 1.f;
    float showOnSreensTime = 0.1f;
    float hideTime = 0.2f;
    float fadeTime = 0.4f;

private:
    void Refresh();
    void OnKeyCollected();
    void FadeBackTo(float alpha);

    bool isShowAvailable = false;
    bool isHideAvailable = false;
    bool shown_ = false;
    std::vector<engine::Subscription> subscriptions_;
};
