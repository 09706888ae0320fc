/*
 * Moves one object's persistent value to and from a JSON string in PlayerPrefs. Save takes the
 * value from the object, and Serialize has it write itself, drops nulls and indents by two spaces.
 * Load parses the string, reads it into a newly made value of the current value's type and hands
 * that to the object. Both turn a std::exception into a log line, and Load also reports the
 * outcome as a bool.
 */
#include "framework/storage/Storage.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/storage/PersistentTypes.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

namespace Orvik::Storage {
namespace {

// Null array elements stay, so the others keep their index: {"a":null,"b":[null,{"c":null}]}
// becomes {"b":[null,{}]}.
void DropNulls(nlohmann::json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end();) {
            // erase returns the next member, so this branch must not advance the iterator again.
            if (it->is_null()) it = j.erase(it);
            else {
                DropNulls(*it);
                ++it;
            }
        }
    } else if (j.is_array()) {
        for (auto& e : j) DropNulls(e);
    }
}

}  // namespace

std::string Storage::Serialize(const PersistentValue& value) {
    nlohmann::json j = nlohmann::json::object();
    value.Write(j);
    DropNulls(j);
    return j.dump(2);
}

engine::rx::Observable<bool> Storage::HasProperty(const std::string& key) {
    return engine::rx::Observable<bool>::Return(!engine::PlayerPrefs::GetString(key, "").empty());
}

engine::rx::Observable<bool> Storage::Load(IPersistence& object, const std::string& key) {
    try {
        const std::string text = engine::PlayerPrefs::GetString(key, "");
        auto current = object.Persistence();
        // The current value supplies the type to create, so an object holding null cannot be
        // loaded.
        if (!current) throw std::runtime_error("the object holds no value to load into");
        std::string error;
        const auto parsed = engine::JsonText::TryParse(text, fmt::format("saved value '{}'", key), error);
        if (!parsed) throw std::runtime_error("the stored text is " + error);
        const nlohmann::json& j = *parsed;
        if (!j.is_object()) throw std::runtime_error("the stored text is not a JSON object");
        // Read fills a separate value: if it throws halfway, the object still has the one it held
        // before.
        auto loaded = PersistentTypes::Create(current->TypeName());
        loaded->Read(j);
        object.SetPersistence(std::move(loaded));
        return engine::rx::Observable<bool>::Return(true);
    } catch (const std::exception& e) {
        engine::Log::Error("Error on load {0} by key '{1}': {2}\r\n{3}", object.TypeName(), key, e.what(),
                           "at Orvik::Storage::Storage::Load");
        return engine::rx::Observable<bool>::Return(false);
    }
}

void Storage::Save(IPersistence& object, const std::string& key) {
    // The whole text is made before the one write, so a value that cannot be written (text that
    // is not UTF-8, a member that throws) leaves the stored string as it was.
    try {
        auto value = object.Persistence();
        const std::string text = value ? Serialize(*value) : std::string("null");
        engine::PlayerPrefs::SetString(key, text);
    } catch (const std::exception& e) {
        engine::Log::Error("Error on save {0} by key '{1}': {2}\r\n{3}", object.TypeName(), key, e.what(),
                           "at Orvik::Storage::Storage::Save");
    }
}

}  // namespace Orvik::Storage
