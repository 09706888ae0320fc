/*
 * Reads the JSON catalogue into entries_ and answers lookups by scanning that list in file order.
 * Load checks the document's shape first, then validates items one by one and appends those that
 * pass. Lookups return pointers into entries_, so a later Load on the same catalogue leaves
 * earlier results dangling.
 */
#include "engine/data/AssetCatalogue.h"

#include "engine/core/Log.h"
#include "engine/platform/Content.h"
#include "engine/data/JsonFile.h"

#include <algorithm>
#include <set>

namespace engine {

bool AssetCatalogue::Entry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The match is exact and case-sensitive: "atlas" gives SpriteAtlas, while "Prefab" gives nullopt,
// which Load handles like a missing kind.
std::optional<AssetKind> AssetCatalogue::ParseKind(std::string_view text) {
    if (text == "prefab") return AssetKind::Prefab;
    if (text == "asset") return AssetKind::Asset;
    if (text == "text") return AssetKind::Text;
    if (text == "sprite") return AssetKind::Sprite;
    if (text == "atlas") return AssetKind::SpriteAtlas;
    if (text == "audio") return AssetKind::Audio;
    return std::nullopt;
}

bool AssetCatalogue::Load() { return Load(Content::Path("Resources/catalogue.json")); }

bool AssetCatalogue::Load(const std::filesystem::path& file) {
    // Cleared before reading, so a failed load leaves an empty catalogue and not the previous
    // entries.
    entries_.clear();
    const std::string fileName = file.string();
    auto document = JsonFile::Read(file, "asset catalogue");
    if (!document) return false;
    // For a root that is not an object, end() is a mere placeholder; the test below rejects such a
    // root before the iterator is looked at.
    auto assets = document->is_object() ? document->find("assets") : document->end();
    if (!document->is_object() || assets == document->end() || !assets->is_array()) {
        Log::Error("{}: \"assets\" must be an array", fileName);
        return false;
    }
    std::set<std::string> guids;
    for (size_t i = 0; i < assets->size(); ++i) {
        const auto& item = (*assets)[i];
        // Absent, non-string and empty values all come back as nullopt, so the callers need a
        // single test.
        auto text = [&](const char* key) -> std::optional<std::string> {
            auto it = item.find(key);
            if (it == item.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
            return it->get<std::string>();
        };
        if (!item.is_object()) {
            Log::Error("{}: asset {} must be an object; skipped", fileName, i);
            continue;
        }
        auto guid = text("guid");
        auto path = text("path");
        auto kindText = text("kind");
        auto kind = kindText ? ParseKind(*kindText) : std::nullopt;
        if (!guid || !path || !kind) {
            Log::Error("{}: asset {} needs a \"guid\", a \"path\" and a \"kind\" (prefab, asset, text, sprite, atlas or audio); "
                       "skipped",
                       fileName, i);
            continue;
        }
        // Runs after the field check, so a rejected item does not reserve its GUID: if item 0 has
        // guid "a" but no path, item 1 may still use "a".
        if (!guids.insert(*guid).second) {
            Log::Error("{}: asset {} repeats the guid '{}'; skipped", fileName, i, *guid);
            continue;
        }
        Entry entry;
        entry.guid = *guid;
        entry.path = *path;
        // An entry without a name can be found through FindByName by its path.
        entry.name = text("name").value_or(*path);
        entry.kind = *kind;
        if (auto labels = item.find("labels"); labels != item.end()) {
            if (labels->is_array()) {
                for (auto& label : *labels) {
                    // A bad label costs only that label; the entry itself is kept.
                    if (label.is_string()) entry.labels.push_back(label.get<std::string>());
                    else Log::Error("{}: asset '{}': labels must be strings", fileName, entry.guid);
                }
            } else {
                Log::Error("{}: asset '{}': \"labels\" must be an array", fileName, entry.guid);
            }
        }
        entries_.push_back(std::move(entry));
    }
    // True even if every item was skipped: it reports that the document had the right shape, not
    // that entries exist.
    return true;
}

const AssetCatalogue::Entry* AssetCatalogue::FindByGuid(std::string_view guid) const {
    for (auto& e : entries_) {
        if (e.guid == guid) return &e;
    }
    return nullptr;
}

// Names are not checked for duplicates on loading, so the first match in file order wins.
const AssetCatalogue::Entry* AssetCatalogue::FindByName(std::string_view name) const {
    for (auto& e : entries_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

std::vector<const AssetCatalogue::Entry*> AssetCatalogue::WithLabel(std::string_view label) const {
    std::vector<const Entry*> out;
    for (auto& e : entries_) {
        if (e.HasLabel(label)) out.push_back(&e);
    }
    return out;
}

}  // namespace engine
