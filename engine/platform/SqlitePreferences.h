#pragma once

#include "engine/platform/IPreferencesBackend.h"
#include "engine/platform/MemoryPreferences.h"

#include <memory>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file, one row per key with its type. The journal is WAL and
// every write is its own transaction, so a value survives the process being killed right
// after the call returns.
//
// A file that cannot be used (not a database, a damaged one, one with another schema, or
// one that cannot be opened) is logged, renamed to "<name>.corrupt-<timestamp>" and replaced
// by an empty store. A file locked by another process is left alone. When no file can be
// used the store lives in memory for the run (IsPersistent() is then false).
class SqlitePreferences : public IPreferencesBackend {
public:
    explicit SqlitePreferences(std::string path);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    const std::string& Path() const { return path_; }
    bool IsPersistent() const { return db_ != nullptr; }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

private:
    enum class OpenResult { Ok, Locked, Unusable };

    OpenResult TryOpen(std::string& error);
    OpenResult CheckSchema(std::string& error);
    void Close();
    // Renames the file (and its WAL side files) aside; returns the new name, empty on failure.
    std::string MoveAside();
    void UseMemory();

    // Binds the key to a cached statement, steps it once and answers whether a row came back.
    // The statement is left un-reset when a row came back, so the caller can read it.
    bool StepWithKey(sqlite3_stmt* statement, std::string_view key, const char* what) const;
    void Upsert(std::string_view key, int type, const char* what, auto&& bindValue);
    void Finish(sqlite3_stmt* statement) const;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::unique_ptr<MemoryPreferences> memory_;
    mutable std::mutex mutex_;
};

}  // namespace engine
