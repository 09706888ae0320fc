/*
 * Lets profile tests run the real storage, adapter, repository and model over an in-memory store
 * that can fail on demand. SetUp installs the store behind PlayerPrefs and TearDown takes it out
 * again; between them MakeModel stacks the layers, while the test steers failures through the
 * shared prefs pointer.
 */
#pragma once

#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "game_data/profile/PlayerPrefsStorage.h"
#include "game_data/profile/UserProfileModel.h"
#include "game_data/profile/UserProfileRepository.h"
#include "game_data/profile/UserProfileStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace profile_test {

// A store whose writes can be made to fail, by throwing or by silently not keeping them.
class FaultyPreferences : public engine::MemoryPreferences {
public:
    enum class Fault { None, Throw, Drop };
    Fault fault = Fault::None;
    std::string faultyKey;  // empty: every key

    void SetInt(std::string_view key, int value) override {
        if (Hits(key)) return;
        MemoryPreferences::SetInt(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        if (Hits(key)) return;
        MemoryPreferences::SetString(key, value);
    }

private:
    // True means the write must be skipped, which the setters do by returning without a word. In
    // Throw mode the exception leaves before the base class is reached, so nothing is stored
    // either way.
    bool Hits(std::string_view key) {
        if (fault == Fault::None || (!faultyKey.empty() && key != faultyKey)) return false;
        if (fault == Fault::Throw) throw std::runtime_error("disk full");
        return true;
    }
};

// The four profile layers over the preferences store, as the registry builds them.
class ProfileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prefs = std::make_shared<FaultyPreferences>();
        engine::PlayerPrefs::SetBackend(prefs);
    }
    void TearDown() override { engine::PlayerPrefs::SetBackend(nullptr); }

    // Each call builds fresh layers over the same store, so two models share saved data but no
    // objects. Pass false to call Bind from the test itself.
    std::shared_ptr<Profile::Impl::UserProfileModel> MakeModel(bool bind = true) {
        auto storage = std::make_shared<Profile::Impl::PlayerPrefsStorage>();
        auto adapter = std::make_shared<Profile::Impl::UserProfileStorage>(storage);
        auto repository = std::make_shared<Profile::Impl::UserProfileRepository>(adapter);
        auto model = std::make_shared<Profile::Impl::UserProfileModel>(repository);
        if (bind) model->Bind();
        return model;
    }

    std::shared_ptr<FaultyPreferences> prefs;
};

}  // namespace profile_test
