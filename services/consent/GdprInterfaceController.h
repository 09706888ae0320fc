#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <string>
#include <vector>

namespace GDPR {

class GdprController;
class GdprInterfaceView;
class GdprLinksSettings;

// Wires the consent dialog: the switch enables the confirm button, confirm accepts both
// choices and closes the dialog, the links open the policy pages.
class GdprInterfaceController {
public:
    struct Data {
        engine::Ref<GdprInterfaceView> View;
        ::GDPR::GdprController* GdprController = nullptr;
        ::GDPR::GdprLinksSettings* GdprLinksSettings = nullptr;
    };

    explicit GdprInterfaceController(Data data) : data_(std::move(data)) {}

    // `minAge` is the word naming the region's minimum age in the policy text.
    void Initialize(const std::string& minAge);

private:
    void Confirm();

    Data data_;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace GDPR
