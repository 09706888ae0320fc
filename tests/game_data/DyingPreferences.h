#pragma once

#include "engine/platform/SqlitePreferences.h"

#include <csignal>
#include <string>
#include <string_view>

namespace gamedatatest {

// Preferences in a file that kill the process right after the n-th write made inside a
// transaction, to show what a player killed at that moment finds at the next start.
class DyingPreferences : public engine::SqlitePreferences {
public:
    DyingPreferences(std::string path, int dieAfter) : SqlitePreferences(std::move(path)), dieAfter_(dieAfter) {}

    void BeginTransaction() override {
        ++depth_;
        SqlitePreferences::BeginTransaction();
    }
    void EndTransaction() override {
        --depth_;
        SqlitePreferences::EndTransaction();
    }
    void SetInt(std::string_view key, int value) override {
        SqlitePreferences::SetInt(key, value);
        Wrote();
    }
    void SetString(std::string_view key, std::string_view value) override {
        SqlitePreferences::SetString(key, value);
        Wrote();
    }

private:
    void Wrote() {
        if (depth_ > 0 && ++writes_ == dieAfter_) raise(SIGKILL);
    }

    int dieAfter_;
    int depth_ = 0;
    int writes_ = 0;
};

}  // namespace gamedatatest
