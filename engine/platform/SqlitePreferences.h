#pragma once

#include "engine/platform/IPreferencesBackend.h"
#include "engine/platform/MemoryPreferences.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file, one row per key with its type. The journal is WAL and
// every write is its own transaction unless a PreferencesTransaction groups several, so a
// value survives the process being killed right after the call returns.
//
// Only a file that SQLite reports as damaged or not a database is logged, renamed to
// "<name>.corrupt-<timestamp>" and replaced by an empty store. Any other failure to open it
// (locked by another process, no file handle left, a full disk, a read-only folder, a stray
// side file, a database of another schema) leaves the file as it is: the run then reads it
// read-only when it can, keeping its own changes in memory, and otherwise lives in memory.
// Either way the file is never written in that run.
class SqlitePreferences : public IPreferencesBackend {
public:
    explicit SqlitePreferences(std::string path);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    const std::string& Path() const { return path_; }
    // Whether writes reach the file.
    bool IsPersistent() const { return mode_ == Mode::ReadWrite; }
    // Whether the file's values are read while this run's changes stay in memory.
    bool IsReadOnly() const { return mode_ == Mode::ReadOnly; }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void BeginTransaction() override;
    void EndTransaction() override;

private:
    enum class Mode { ReadWrite, ReadOnly, Memory };
    // Damaged is what SQLite itself reports as a damaged file or not a database.
    enum class OpenResult { Ok, Locked, Damaged, Failed };

    OpenResult TryOpen(std::string& error);
    OpenResult TryOpenReadOnly(std::string& error);
    OpenResult OpenReadOnly(const std::string& name, int flags, std::string& error);
    // Ok with needsTable set for an empty database.
    OpenResult CheckSchema(std::string& error, bool& needsTable);
    OpenResult Failure(int rc, std::string& error) const;
    void Close();
    // Renames the file (and its WAL side files) aside; returns the new name, empty on failure.
    std::string MoveAside();
    void UseMemory();
    // In read-only mode, whether a key still answers from the file: not written, deleted or
    // wiped in this run.
    bool ReadsFile(std::string_view key) const;
    bool Exec(const char* sql, const char* what);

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
    Mode mode_ = Mode::ReadWrite;
    // This run's values when the file is not written: all of them in memory mode, the
    // changes over the file in read-only mode.
    std::unique_ptr<MemoryPreferences> memory_;
    std::set<std::string, std::less<>> deletedFromFile_;
    bool fileWiped_ = false;
    int transactionDepth_ = 0;
    bool transactionOpen_ = false;
    mutable std::mutex mutex_;
};

}  // namespace engine
