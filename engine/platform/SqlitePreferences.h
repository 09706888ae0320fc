#pragma once

#include "engine/platform/IPreferencesBackend.h"
#include "engine/platform/MemoryPreferences.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Preferences in one SQLite file, one row per key with its type. The journal is WAL and
// every write is its own transaction unless a PreferencesTransaction groups several, so a
// value survives the process being killed right after the call returns.
//
// Only a file that SQLite reports as damaged or not a database is logged, renamed to
// "<name>.corrupt-<timestamp>" and replaced by an empty store. Any other failure to open it
// (locked by another process, no file handle left, a full disk, a read-only file or folder, a
// stray side file, a database of another schema) leaves the file as it is: the run then reads it
// read-only when it can, keeping its own changes in memory, and otherwise lives in memory.
//
// A write that fails later in the run (a full disk, a file made read-only) is kept the same
// way: the run goes on reading the values it meant to write. Either way the log says once that
// progress is not being saved and why, and the store tries again every kRetrySeconds (when
// something is written) and when it closes; once a try succeeds, every kept change is written
// in one transaction. Nothing is ever retried over a file another process holds locked.
class SqlitePreferences : public IPreferencesBackend {
public:
    explicit SqlitePreferences(std::string path);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    static constexpr double kRetrySeconds = 10.0;

    const std::string& Path() const { return path_; }
    // Whether writes reach the file.
    bool IsPersistent() const;
    // Tries at once to write what this run keeps in memory; whether everything is on file now.
    bool TrySaveAgain();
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
    void MatchSideFilesToTheFile() const;
    // While changes are kept in memory over the file, whether a key still answers from the
    // file: not written, deleted or wiped in this run.
    bool ReadsFile(std::string_view key) const;
    // A write to the file failed: from now on changes are kept in memory (with the writes of
    // the open transaction, which is rolled back), and the log says so once.
    void KeepInMemory(const std::string& why);
    // Copies every value the file still answers for into memory, so memory holds the whole store.
    void AbsorbFile();
    // Writes every change kept in memory in one transaction; false (and nothing changed) on failure.
    bool FlushKept();
    void RetryWhenDue();
    bool TrySaveAgainLocked();
    // Records a change made inside an open transaction, to keep it if the transaction fails.
    void Record(std::string_view key, std::optional<MemoryPreferences::Value> value, bool all = false);
    void ApplyToMemory(std::string_view key, const std::optional<MemoryPreferences::Value>& value, bool all);
    bool Exec(const char* sql, const char* what);

    // Binds the key to a cached statement, steps it once and answers whether a row came back.
    // The statement is left un-reset when a row came back, so the caller can read it.
    bool StepWithKey(sqlite3_stmt* statement, std::string_view key, const char* what) const;
    bool Upsert(std::string_view key, int type, auto&& bindValue);
    void Write(std::string_view key, MemoryPreferences::Value value);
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
    // The writes of the open transaction: a key and its value, none for a delete, `all` for a wipe.
    struct Change {
        std::string key;
        std::optional<MemoryPreferences::Value> value;
        bool all = false;
    };
    std::vector<Change> transactionChanges_;
    // Whether the file may be tried again for writing (not when another process locks it).
    bool retry_ = false;
    bool told_ = false;  // the log has been told that progress is not being saved
    bool createOnly_ = false;  // the file could not be made: a try may make it, never replace one
    std::chrono::steady_clock::time_point nextRetry_{};
    mutable std::mutex mutex_;
};

}  // namespace engine
