/*
 * Gives the first `amount` icons the AvailableKey sprite and the rest UnavailableKey: with amount
 * 2, icons 0 and 1 are available. Unset icons are skipped.
 */
#include "ui/shop/KeysView.h"

#include "engine/data/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace Ui {

void KeysView::Fields(engine::FieldVisitor& v) {
    v.Field("_keys", _keys);
    v.Field("AvailableKey", AvailableKey);
    v.Field("UnavailableKey", UnavailableKey);
}

void KeysView::UpdateKeys(int amount) {
    for (size_t k = 0; k < _keys.size(); ++k) {
        if (_keys[k]) _keys[k]->SetSprite(static_cast<int>(k) < amount ? AvailableKey : UnavailableKey);
    }
}

}  // namespace Ui
