/*
 * Looks the term up again on waking, on a new term and on a language change, each time through
 * Apply.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void LocalizedText::Fields(FieldVisitor& v) { v.Field("term", term_); }

void LocalizedText::Awake() {
    // The callback captures this, so the subscription must not outlive the component; OnDestroy
    // replaces it with an empty one.
    languageChanged_ = Localization::OnLanguageChanged.Subscribe([this] { Apply(); });
    Apply();
}

void LocalizedText::OnDestroy() { languageChanged_ = {}; }

void LocalizedText::SetTerm(std::string term) {
    term_ = std::move(term);
    Apply();
}

void LocalizedText::Apply() {
    if (term_.empty()) return;
    if (auto* text = GetGameObject().GetComponent<Text>()) text->SetText(Localization::Get(term_));
}

}  // namespace engine::ui
