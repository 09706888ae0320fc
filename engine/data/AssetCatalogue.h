#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetKind { Prefab, Asset, Text, Sprite, SpriteAtlas, Audio };

// GUIDs, names and labels of resources, from content/Resources/catalogue.json:
//   {"assets": [{"guid", "name", "path", "kind": "prefab|asset|text|sprite|atlas|audio", "labels": [...]}]}
class AssetCatalogue {
public:
    struct Entry {
        std::string guid;
        std::string name;
        std::string path;  // a Resources path
        AssetKind kind = AssetKind::Asset;
        std::vector<std::string> labels;

        bool HasLabel(std::string_view label) const;
    };

    // Replaces the entries with the file's; false (keeping nothing) when missing or malformed.
    // Bad entries are logged and skipped; a repeated GUID keeps the first entry.
    bool Load();
    bool Load(const std::filesystem::path& file);

    const Entry* FindByGuid(std::string_view guid) const;
    const Entry* FindByName(std::string_view name) const;
    std::vector<const Entry*> WithLabel(std::string_view label) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    static std::optional<AssetKind> ParseKind(std::string_view text);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
