#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/popups/PopupType.h"

#include <any>
#include <functional>

// Shows the modal popups (minimal: the call others make; the popup layer fills in the rest).
class PopupManager : public engine::Component {
public:
    static PopupManager* Instance() { return instance_.Get(); }

    void Awake() override { instance_ = this; }

    // Shows a popup of that type; `hidedCallback` runs when it hides. `info` is the popup's
    // own record (PrizePopupInfo, BuyHumanPopupInfo) or empty.
    virtual void ShowPopup(PopupType popupType, std::function<void()> hidedCallback, std::any info = {}) {
        lastType_ = popupType;
        lastCallback_ = std::move(hidedCallback);
        lastInfo_ = std::move(info);
        OnPopupShow.Raise(popupType);
    }

    static inline engine::Event<PopupType> OnPopupShow;

    // The last request, until the popup layer shows real popups.
    PopupType LastType() const { return lastType_; }
    const std::any& LastInfo() const { return lastInfo_; }
    const std::function<void()>& LastCallback() const { return lastCallback_; }

protected:
    PopupType lastType_ = PopupType::GameKey;
    std::function<void()> lastCallback_;
    std::any lastInfo_;

private:
    static inline engine::Ref<PopupManager> instance_;
};
