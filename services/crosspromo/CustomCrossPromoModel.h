#pragma once

#include "services/crosspromo/CrossPromoModel.h"

namespace VantreoCommon::CrossPromo::Scripts {

// The game's banner slot model; it forbids nothing beyond the slot's own limits.
class CustomCrossPromoModel : public Vantreo::CrossPromo::CrossPromoModel {
public:
    using CrossPromoModel::CrossPromoModel;
};

}  // namespace VantreoCommon::CrossPromo::Scripts
