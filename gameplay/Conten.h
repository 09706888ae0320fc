#pragma once

#include "engine/data/Asset.h"
#include "engine/data/ResourceRef.h"

#include <string>

namespace engine {
class GameObject;
}
namespace Shop::ZestoShop {
class ZestoShopGoods;
}
class Ball;
class HumanInfo;

// The level's content: the goods table and the templates that dress humans (float ring, hat,
// emoji bubble) and the challenge arrow. GetHuman and GetBall give the templates of the
// player's current character and ball skins.
class Conten : public engine::Asset {
public:
    static constexpr const char* kTypeName = "Conten";
    static constexpr const char* DefaultPath = "Content/Conten";

    void Fields(engine::FieldVisitor& v) override;

    // The skin model of the current character skin; null, logged as "Not find human", when the
    // goods table has no such row or its template has no HumanInfo.
    const HumanInfo* GetHuman() const;
    // The template of the current ball skin; null, logged as "Not find ball", likewise.
    const Ball* GetBall() const;

    Shop::ZestoShop::ZestoShopGoods* ZestoShopGoods() const;
    const std::string& FlamingoPrefab() const { return flamingoPrefab.Path(); }
    const std::string& ChristmasHatPrefab() const { return christmasHatPrefab.Path(); }
    const std::string& ArrowPrefab() const { return arrowPrefab.Path(); }
    const std::string& EmojiPrefab() const { return emojiPrefab.Path(); }

    // The level manager's content, else the shipped one (the shop preview has no level).
    static const Conten* Find();

    std::string zestoShopGoods = "Shop/ZestoShopGoods";
    engine::ResourceRef<engine::GameObject> flamingoPrefab;
    engine::ResourceRef<engine::GameObject> christmasHatPrefab;
    engine::ResourceRef<engine::GameObject> arrowPrefab;
    engine::ResourceRef<engine::GameObject> emojiPrefab;
    bool isHumanTest = false;
    engine::ResourceRef<engine::GameObject> humanTestInfo;
    bool isBallTest = false;
    engine::ResourceRef<engine::GameObject> testBallPrefab;

private:
    // The skin template named by the current skin id's goods row; null when there is none.
    const engine::GameObject* SkinTemplate(const std::string& skinId) const;
};
