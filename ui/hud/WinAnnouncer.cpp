/*
 * Shows one randomly chosen, localized line for a while and then removes itself. Initialize makes
 * it transparent, Show starts the fade in and a timer, and the timer calls Hide, which fades out
 * and destroys the game object. An announcer therefore serves one announcement. The fades and the
 * timer are targeted at the component, so one Kill stops them all.
 */
#include "ui/hud/WinAnnouncer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/TweenManager.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

void WinAnnouncer::Fields(engine::FieldVisitor& v) {
    v.Field("texts", texts);
    v.Field("canvasGroup", canvasGroup);
    v.Field("text", text);
    v.Field("fadeAnimationInfo", fadeAnimationInfo);
    v.Field("delayForHide", delayForHide);
}

void WinAnnouncer::OnDestroy() { engine::TweenManager::Kill(static_cast<const void*>(this)); }

void WinAnnouncer::Initialize(glm::vec2 screenPosition) {
    BaseAnnouncer::Initialize(screenPosition);
    // FadeTo starts from the current alpha, so this zero is what makes Show a real fade in.
    if (canvasGroup) canvasGroup->SetAlpha(0.f);
}

void WinAnnouncer::Show(bool /*isImmediately*/) {
    FadeTo(1.f);
    if (text) {
        if (texts.empty()) {
            // The fade and the timer still run with no texts, so the announcer is removed all the
            // same.
            engine::Log::Error("{}: no texts to announce", Name());
        } else {
            // The upper bound is taken as exclusive: three texts give index 0, 1 or 2.
            const int index = engine::Random::Range(0, static_cast<int>(texts.size()));
            text->SetText(engine::Localization::Get(texts[static_cast<size_t>(index)]));
        }
    }
    engine::Ref<WinAnnouncer> self(this);
    // The delay counts from the start of the fade in, not its end: with a 0.3 s fade and a 1 s
    // delay, the text stays at full alpha for about 0.7 s.
    engine::TweenManager::CreateSequence()
        .AppendInterval(delayForHide)
        .AppendCallback([self] {
            if (self) self->Hide(false);
        })
        .SetTarget(this);
}

void WinAnnouncer::Hide(bool isImmediately) {
    // Also cancels the timer from Show, so a Hide called early is not followed by a second one
    // that restarts the fade out.
    engine::TweenManager::Kill(static_cast<const void*>(this));
    if (isImmediately) {
        engine::Lifecycle::Destroy(GetGameObject());
        return;
    }
    engine::Ref<WinAnnouncer> self(this);
    // Destruction waits for the fade to end; the reference is checked in case the announcer is
    // already gone by then.
    FadeTo(0.f).OnComplete([self] {
        if (self) engine::Lifecycle::Destroy(self->GetGameObject());
    });
}

engine::Tween WinAnnouncer::FadeTo(float alpha) {
    engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
    engine::Tween tween = engine::TweenManager::To([group] { return group ? group->Alpha() : 0.f; },
                                                   [group](float a) {
                                                       if (group) group->SetAlpha(a);
                                                   },
                                                   alpha, fadeAnimationInfo.duration);
    tween.SetEase(fadeAnimationInfo.curve).SetTarget(this);
    // Handed back so that Hide can attach its end step to the same tween.
    return tween;
}
