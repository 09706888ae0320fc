// The pictures the content names are there and load: every skin's shop icon, and the icons and
// buttons the screens draw.
#include "engine/data/Resources.h"
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(PictureContentTest, EverySkinsShopIconLoads) {
    std::ifstream in(engine::Resources::FilePath("Shop/ZestoShopGoods", ".asset"));
    ASSERT_TRUE(in) << "the goods table is missing";
    const auto goods = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(goods.is_discarded());
    size_t icons = 0;
    for (const char* list : {"HumanGoods", "BallGoods"}) {
        for (const auto& good : goods["fields"][list]) {
            const std::string path = good.value("Icon", "");
            EXPECT_FALSE(path.empty()) << good.value("_inventoryId", "?") << " names no icon";
            if (path.empty()) continue;
            ++icons;
            const auto picture = engine::ImageFile::LoadResource(path);
            ASSERT_TRUE(picture) << path;
            EXPECT_GT(picture->width, 0) << path;
            EXPECT_EQ(picture->pixels.size(), size_t(picture->width) * size_t(picture->height) * 4) << path;
        }
    }
    EXPECT_GT(icons, 0u);
}

TEST(PictureContentTest, TheUiIconsAndButtonsLoad) {
    for (const char* path : {"UI/Icons/Coin", "UI/Icons/Key", "UI/Icons/Lock", "UI/Icons/Ad", "UI/Icons/Star",
                             "UI/Buttons/Rounded", "UI/Buttons/Round", "Icons/zesto_icon_android",
                             "Splash/publisher_logo"}) {
        EXPECT_TRUE(engine::ImageFile::LoadResource(path)) << path;
    }
}

TEST(PictureContentTest, AMissingOrBrokenPictureIsAnErrorNotACrash) {
    EXPECT_FALSE(engine::ImageFile::LoadResource("Nowhere/NoSuchPicture"));
    EXPECT_FALSE(engine::ImageFile::Load(engine::Resources::FilePath("Shop/ZestoShopGoods", ".asset").string()))
        << "a file that is not a picture";
}

}  // namespace
