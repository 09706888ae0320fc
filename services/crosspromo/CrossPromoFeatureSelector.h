/*
 * Recognises slot features by the configured prefix and a platform postfix, and cuts out the slot
 * name between them. With the prefix "cp", the key "cp_menu_android" gives "menu".
 */
#pragma once

#include "services/crosspromo/ICrossPromoConfig.h"
#include "services/crosspromo/ICrossPromoFeatureSelector.h"

#include <memory>
#include <string>

namespace Vantreo::CrossPromo::Data {

// Slot features are named "<prefix>_<slot>_<postfix>".
class CrossPromoFeatureSelector : public ICrossPromoFeatureSelector {
public:
    static constexpr const char* platformPostfix = "android";

    explicit CrossPromoFeatureSelector(std::shared_ptr<Interface::ICrossPromoConfig> config);

    // IsCrossPromo and CrossPromoName both ask this method, so an override changes the match and
    // the cut together.
    virtual std::string FeaturePostfix() const { return platformPostfix; }
    void Initialize(std::function<void(bool)> done) override;
    bool IsCrossPromo(const std::string& featureKey) const override;
    std::string CrossPromoName(const std::string& featureKey) const override;

protected:
    std::shared_ptr<Interface::ICrossPromoConfig> config;
};

}  // namespace Vantreo::CrossPromo::Data
