// A settings store kept in one SQLite file; every write is committed at once.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/settings/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// Values are held in memory and mirrored to the file. A damaged file is moved aside, untouched, to
/// "<name>.damaged-<n>" with a warning naming the keys that could not be read; every entry that still reads
/// correctly is carried into the fresh store. A file that cannot be opened at all
/// (locked, unreadable) is left untouched and the store runs from memory for this session, with an error.
/// A failing write is logged and kept in memory; it is retried with the next write or Save().
class SqliteSettingsStore : public SettingsStore {
public:
    /// Creates the file and its parent directories when missing.
    explicit SqliteSettingsStore(std::filesystem::path path);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    const SettingValue* Find(const std::string& key) const override;
    void Set(const std::string& key, SettingValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    std::vector<SettingEntry> Entries() const override;

    const std::filesystem::path& Path() const { return _path; }
    /// False when the file could not be opened and values live in memory only.
    bool IsPersistent() const { return _db != nullptr; }
    /// True while some write has not reached the file.
    bool HasUnsavedChanges() const { return _clearPending || !_pending.empty(); }

private:
    enum class OpenOutcome { Ok, Damaged, Failed };
    using Values = std::map<std::string, SettingValue, std::less<>>;

    void Open();
    OpenOutcome Load(std::string& reason);
    OpenOutcome CreateSchema(std::string& reason);
    /// What can still be read from the open (damaged) file: the valid entries, and the keys of the others.
    void Salvage(Values& kept, std::vector<std::string>& lost);
    bool MoveAside(const std::string& reason, const Values& kept, const std::vector<std::string>& lost);
    void Close();
    bool Flush();

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    Values _values;
    // Keys whose current value (or absence) has not been written yet; with _clearPending the table is
    // emptied first. Together they describe everything the file lacks.
    std::set<std::string, std::less<>> _pending;
    bool _clearPending = false;
    bool _writeFailing = false;
};

} // namespace Engine
