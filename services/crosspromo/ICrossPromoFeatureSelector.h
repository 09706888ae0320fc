#pragma once

#include <functional>
#include <string>

namespace Vantreo::CrossPromo::Data {

// Decides which features of the configuration are cross-promotion slots, and their names.
class ICrossPromoFeatureSelector {
public:
    virtual ~ICrossPromoFeatureSelector() = default;
    // Answers whether the selector is ready; may answer at once or in a later frame.
    virtual void Initialize(std::function<void(bool)> done) = 0;
    virtual bool IsCrossPromo(const std::string& featureKey) const = 0;
    virtual std::string CrossPromoName(const std::string& featureKey) const = 0;
};

}  // namespace Vantreo::CrossPromo::Data
