// A value saved as JSON text under a preferences key, loaded back into its type, and the dates
// it holds.
#include "FuzzInput.h"
#include "engine/platform/IWallClock.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/storage/IPersistence.h"
#include "framework/storage/PersistentTypes.h"
#include "framework/storage/Storage.h"
#include "services/uaevents/AnalyticsData.h"

#include <memory>

namespace {

using CustomPlugins::AdsAndAnalytics::OrvikAds::AnalyticsData;

// The smallest holder that Storage can load into. It shares ownership of one value, which
// SetPersistence replaces, and it reports JustCreate as false whatever SetJustCreate was given.
class Holder : public Orvik::Storage::IPersistence {
public:
    bool JustCreate() const override { return false; }
    void SetJustCreate(bool) override {}
    std::shared_ptr<Orvik::Storage::PersistentValue> Persistence() const override { return value; }
    void SetPersistence(std::shared_ptr<Orvik::Storage::PersistentValue> v) override { value = std::move(v); }
    std::string TypeName() const override { return "Fuzz.Holder"; }
    std::shared_ptr<Orvik::Storage::PersistentValue> value;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Preferences live in memory, so runs leave nothing in the player's real preferences.
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
    // Registered once, before the first input asks the storage to load this type.
    Orvik::Storage::PersistentTypes::Register<AnalyticsData>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzz::Text(data, size);
    engine::PlayerPrefs::SetString("fuzz", text);
    Holder holder;
    // The holder starts with a default value, so there is one to serialize if the load leaves it
    // alone.
    holder.value = std::make_shared<AnalyticsData>();
    Orvik::Storage::Storage storage;
    storage.Load(holder, "fuzz").Subscribe([](bool) {});
    // The setter accepts any pointer, null included, so the value is checked before it is written
    // back to text.
    if (holder.value) (void)Orvik::Storage::Storage::Serialize(*holder.value);
    // The raw input is also tried directly as a date, without the JSON layer around it.
    engine::LocalDateTime date{};
    (void)AnalyticsData::Parse(text, date);
    return 0;
}
