// The pictures the content names are there and load: every skin's shop icon, and the icons and
// buttons the screens draw.
#include "engine/data/Resources.h"
#include "engine/render/ImageFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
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

// A field names a picture when its name says so and its value is a resource path (a reference
// to an object in the template starts with '#').
bool NamesPicture(const std::string& key, const nlohmann::json& value) {
    if (!value.is_string()) return false;
    const std::string text = value.get<std::string>();
    if (text.empty() || text[0] == '#') return false;
    std::string lower;
    for (char c : key) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("config") != std::string::npos) return false;  // "uiconfig" is no icon
    for (const char* word : {"sprite", "icon", "picture", "texture", "logo"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void CollectPictures(const nlohmann::json& node, const std::string& file, std::vector<std::pair<std::string, std::string>>& out) {
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (NamesPicture(key, value)) out.emplace_back(value.get<std::string>(), file + " (" + key + ")");
            else CollectPictures(value, file, out);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectPictures(item, file, out);
    }
}

TEST(PictureContentTest, EveryPictureATemplateOrTableNamesLoads) {
    const std::filesystem::path root = engine::Resources::FilePath("x", "").parent_path();
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".prefab" && extension != ".asset" && extension != ".scene")) continue;
        std::ifstream in(entry.path());
        const auto json = nlohmann::json::parse(in, nullptr, false);
        if (json.is_discarded()) continue;
        CollectPictures(json, std::filesystem::relative(entry.path(), root).string(), pictures);
    }
    // The HUD and the shop name their shapes; the goods table its icons.
    EXPECT_GT(pictures.size(), 80u) << "the scan finds the pictures the content names";
    for (const auto& [path, where] : pictures) {
        // Some name templates or data assets (an emoji's prefab, a camera's render texture).
        if (std::filesystem::exists(engine::Resources::FilePath(path, ".prefab")) ||
            std::filesystem::exists(engine::Resources::FilePath(path, ".asset")))
            continue;
        const auto picture = engine::ImageFile::LoadResource(path);
        EXPECT_TRUE(picture) << path << " named by " << where;
    }
    for (const char* path : {"UI/Icons/Coin", "UI/Icons/Key", "Icons/zesto_icon_android", "Splash/publisher_logo"})
        EXPECT_TRUE(engine::ImageFile::LoadResource(path)) << path;
}

TEST(PictureContentTest, AMissingOrBrokenPictureIsAnErrorNotACrash) {
    EXPECT_FALSE(engine::ImageFile::LoadResource("Nowhere/NoSuchPicture"));
    EXPECT_FALSE(engine::ImageFile::Load(engine::Resources::FilePath("Shop/ZestoShopGoods", ".asset").string()))
        << "a file that is not a picture";
}

}  // namespace
