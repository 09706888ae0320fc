#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

#include <string>

namespace engine::ui {

// Shows the translation of a localisation term in the Text on its object, again whenever the
// language changes. An empty term leaves the text as it is.
class LocalizedText : public Component {
public:
    void Fields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    const std::string& Term() const { return term_; }
    void SetTerm(std::string term);

private:
    void Apply();

    std::string term_;
    Subscription languageChanged_;
};

}  // namespace engine::ui
