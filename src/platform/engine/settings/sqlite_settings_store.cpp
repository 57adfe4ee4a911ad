// A settings store kept in one SQLite file.
//
// Index of this file (search for "[SECTION]"):
//   The schema and the SQLite helpers
//   Opening: load, create the schema, move a damaged file aside, close
//   Writing: flush
//   The store: set, delete, save
#include "platform/engine/settings/sqlite_settings_store.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "platform/engine/core/debug.h"

namespace Engine {
namespace {

// [SECTION] The schema and the SQLite helpers

// Version 1: one row per key; kind is the SettingKind number; value is INTEGER, REAL (NULL for NaN, which
// SQLite cannot hold) or TEXT. Keys and values only ever reach SQLite as bound parameters.
constexpr int SchemaVersion = 1;
constexpr const char* CreateTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), value)";
// Long enough to ride out a brief lock by another process, short enough not to stall a frame badly.
constexpr int BusyTimeoutMilliseconds = 200;

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _rc == SQLITE_OK; }
    int PrepareResult() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc;
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* stmt, int index, const SettingValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return sqlite3_bind_int(stmt, index, *i);
    if (const float* f = std::get_if<float>(&value))
        return std::isnan(*f) ? sqlite3_bind_null(stmt, index) : sqlite3_bind_double(stmt, index, *f);
    return BindText(stmt, index, std::get<std::string>(value));
}

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string Quoted(const std::filesystem::path& path) {
    // Built by appending: GCC 12 at -O3 reports a false -Wrestrict overlap for "'" + string.
    std::string quoted;
    quoted.reserve(path.native().size() + 2);
    quoted += '\'';
    quoted += path.native();
    quoted += '\'';
    return quoted;
}

/// Reads the settings rows into `values`; the keys of rows that do not hold a valid entry go to `lost`. Returns
/// the last step's result: SQLITE_DONE when every row was read.
int ReadRows(sqlite3* db, std::map<std::string, SettingValue, std::less<>>& values, std::vector<std::string>& lost) {
    Statement rows(db, "SELECT key, kind, value FROM settings");
    if (!rows.Ok())
        return rows.PrepareResult();
    int rc;
    while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.Get();
        // The types first: reading a column as text or number converts it, and its type reads differently after.
        const bool keyIsText = sqlite3_column_type(row, 0) == SQLITE_TEXT;
        const bool kindIsInteger = sqlite3_column_type(row, 1) == SQLITE_INTEGER;
        const int type = sqlite3_column_type(row, 2);
        std::string key = ColumnText(row, 0);
        int kind = sqlite3_column_int(row, 1);
        bool valid = keyIsText && kindIsInteger && key.find('\0') == std::string::npos;
        SettingValue value;
        if (valid && kind == static_cast<int>(SettingKind::Int) && type == SQLITE_INTEGER) {
            sqlite3_int64 stored = sqlite3_column_int64(row, 2);
            valid = stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max();
            value = static_cast<int>(stored);
        } else if (valid && kind == static_cast<int>(SettingKind::Float) &&
                   (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            value = static_cast<float>(sqlite3_column_double(row, 2));
        } else if (valid && kind == static_cast<int>(SettingKind::Float) && type == SQLITE_NULL) {
            value = std::numeric_limits<float>::quiet_NaN();
        } else if (valid && kind == static_cast<int>(SettingKind::String) && type == SQLITE_TEXT) {
            value = ColumnText(row, 2);
        } else {
            valid = false;
        }
        if (valid)
            values[key] = std::move(value);
        else
            lost.push_back(keyIsText ? key : "(a key that is not text)");
    }
    return rc;
}

std::string KeyList(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys)
        list += (list.empty() ? "'" : ", '") + key + "'";
    return list;
}

} // namespace

// [SECTION] Opening: load, create the schema, move a damaged file aside, close

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path path) : _path(std::move(path)) {
    Open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (_db && HasUnsavedChanges())
        Flush();
    Close();
}

void SqliteSettingsStore::Open() {
    std::error_code ec;
    std::filesystem::path parent = _path.parent_path();
    if (!parent.empty() && !std::filesystem::exists(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            Debug::LogError("Settings: could not create the directory " + Quoted(parent) + ": " + ec.message() +
                            "; settings are kept in memory for this session");
            return;
        }
    }
    Values salvaged;
    // At most one move aside: a file just created by us cannot be damaged, so a second failure is an error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::string reason;
        OpenOutcome outcome = OpenOutcome::Failed;
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(_db, 1);
            sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
            outcome = Load(reason);
        } else {
            reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        }
        if (outcome == OpenOutcome::Ok) {
            if (!salvaged.empty()) {
                // The fresh file gets what the damaged one still held.
                _values = std::move(salvaged);
                for (const auto& [key, value] : _values)
                    _pending.insert(key);
                Flush();
            }
            return;
        }
        _values.clear();
        if (outcome == OpenOutcome::Damaged && attempt == 0) {
            std::vector<std::string> lost;
            Salvage(salvaged, lost);
            Close();
            if (!MoveAside(reason, salvaged, lost)) {
                _values = std::move(salvaged);
                return;
            }
            continue;
        }
        Close();
        // Whatever the damaged file still held lives on in memory for this session.
        _values = std::move(salvaged);
        Debug::LogError("Settings: could not open " + Quoted(_path) + ": " + reason +
                        "; settings are kept in memory for this session");
        return;
    }
}

SqliteSettingsStore::OpenOutcome SqliteSettingsStore::Load(std::string& reason) {
    auto fail = [&](int rc) {
        reason = sqlite3_errmsg(_db);
        return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
    };

    {
        Statement check(_db, "PRAGMA integrity_check");
        if (!check.Ok())
            return fail(check.PrepareResult());
        int rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW)
            return fail(rc);
        std::string verdict = ColumnText(check.Get(), 0);
        if (verdict != "ok") {
            std::replace(verdict.begin(), verdict.end(), '\n', ' ');
            reason = "integrity check failed: " + verdict;
            return OpenOutcome::Damaged;
        }
    }

    int version = 0;
    int tables = 0;
    {
        Statement pragma(_db, "PRAGMA user_version");
        int rc = pragma.Ok() ? sqlite3_step(pragma.Get()) : pragma.PrepareResult();
        if (rc != SQLITE_ROW)
            return fail(rc);
        version = sqlite3_column_int(pragma.Get(), 0);
        Statement count(_db, "SELECT count(*) FROM sqlite_master");
        rc = count.Ok() ? sqlite3_step(count.Get()) : count.PrepareResult();
        if (rc != SQLITE_ROW)
            return fail(rc);
        tables = sqlite3_column_int(count.Get(), 0);
    }
    if (version == 0 && tables == 0)
        return CreateSchema(reason);
    if (version != SchemaVersion) {
        reason = "unexpected schema version " + std::to_string(version);
        return OpenOutcome::Damaged;
    }

    {
        // Exactly our table and its key index: a changed constraint or an added trigger could make every later
        // write fail or undo it, so anything else counts as damage.
        Statement objects(_db, "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master ORDER BY name");
        if (!objects.Ok())
            return fail(objects.PrepareResult());
        std::vector<std::string> found;
        int rc;
        while ((rc = sqlite3_step(objects.Get())) == SQLITE_ROW)
            found.push_back(ColumnText(objects.Get(), 0) + " " + ColumnText(objects.Get(), 1) + " " +
                            ColumnText(objects.Get(), 2) + " " + ColumnText(objects.Get(), 3));
        if (rc != SQLITE_DONE)
            return fail(rc);
        const std::vector<std::string> expected = {std::string("table settings settings ") + CreateTableSql,
                                                   "index sqlite_autoindex_settings_1 settings "};
        if (found != expected) {
            reason = "unexpected schema: not exactly the settings table with columns key, kind, value";
            return OpenOutcome::Damaged;
        }
    }

    std::vector<std::string> lost;
    int rc = ReadRows(_db, _values, lost);
    if (rc != SQLITE_DONE)
        return fail(rc);
    if (!lost.empty()) {
        reason = "unreadable " + std::string(lost.size() == 1 ? "entry for key " : "entries for keys ") + KeyList(lost);
        return OpenOutcome::Damaged;
    }
    return OpenOutcome::Ok;
}

SqliteSettingsStore::OpenOutcome SqliteSettingsStore::CreateSchema(std::string& reason) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + CreateTableSql +
                            "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT";
    char* error = nullptr;
    int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK)
        return OpenOutcome::Ok;
    reason = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    Exec(_db, "ROLLBACK");
    return IsDamage(rc) ? OpenOutcome::Damaged : OpenOutcome::Failed;
}

void SqliteSettingsStore::Salvage(Values& kept, std::vector<std::string>& lost) {
    kept.clear();
    lost.clear();
    if (!_db)
        return;
    // Rows keep coming until the damage stops the read; whatever came before it is good.
    Statement columns(_db, "SELECT count(*) FROM pragma_table_info('settings') WHERE name IN ('key', 'kind', 'value')");
    if (!columns.Ok() || sqlite3_step(columns.Get()) != SQLITE_ROW || sqlite3_column_int(columns.Get(), 0) != 3)
        return;
    ReadRows(_db, kept, lost);
}

bool SqliteSettingsStore::MoveAside(const std::string& reason, const Values& kept,
                                    const std::vector<std::string>& lost) {
    // A leftover journal or log beside the damaged file has already been resolved (or discarded) by SQLite
    // while opening it, so only the file itself moves.
    std::error_code ec;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = _path.string() + ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec))
            break;
    }
    std::filesystem::rename(_path, aside, ec);
    if (ec) {
        Debug::LogError("Settings: " + Quoted(_path) + " is damaged (" + reason + ") and could not be moved to " +
                        Quoted(aside) + ": " + ec.message() + "; settings are kept in memory for this session");
        return false;
    }
    std::string start = "started with empty settings";
    if (!kept.empty())
        start = "started with the " + std::to_string(kept.size()) + (kept.size() == 1 ? " entry" : " entries") +
                " it could read";
    if (!lost.empty())
        start += "; lost " + KeyList(lost);
    Debug::LogWarning("Settings: " + Quoted(_path) + " is damaged (" + reason + "); moved it to " + Quoted(aside) +
                      " and " + start);
    return true;
}

void SqliteSettingsStore::Close() {
    if (_db)
        sqlite3_close_v2(_db);
    _db = nullptr;
}

// [SECTION] Writing: flush

bool SqliteSettingsStore::Flush() {
    if (!_db || !HasUnsavedChanges())
        return true;
    int rc = SQLITE_OK;
    if (Exec(_db, "BEGIN IMMEDIATE")) {
        if (_clearPending && !Exec(_db, "DELETE FROM settings"))
            rc = sqlite3_extended_errcode(_db);
        Statement upsert(_db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
        Statement erase(_db, "DELETE FROM settings WHERE key = ?1");
        if (rc == SQLITE_OK && (!upsert.Ok() || !erase.Ok()))
            rc = upsert.Ok() ? erase.PrepareResult() : upsert.PrepareResult();
        for (auto it = _pending.begin(); rc == SQLITE_OK && it != _pending.end(); ++it) {
            auto value = _values.find(*it);
            sqlite3_stmt* stmt = value == _values.end() ? erase.Get() : upsert.Get();
            sqlite3_reset(stmt);
            rc = BindText(stmt, 1, *it);
            if (rc == SQLITE_OK && value != _values.end())
                rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value->second.index()));
            if (rc == SQLITE_OK && value != _values.end())
                rc = BindValue(stmt, 3, value->second);
            if (rc == SQLITE_OK)
                rc = sqlite3_step(stmt) == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(_db);
        }
        if (rc == SQLITE_OK && !Exec(_db, "COMMIT"))
            rc = sqlite3_extended_errcode(_db);
    } else {
        rc = sqlite3_extended_errcode(_db);
    }
    if (rc == SQLITE_OK) {
        _pending.clear();
        _clearPending = false;
        if (_writeFailing)
            Debug::Log("Settings: writing " + Quoted(_path) + " works again; all values are saved");
        _writeFailing = false;
        return true;
    }
    std::string message = sqlite3_errmsg(_db);
    if (!sqlite3_get_autocommit(_db))
        Exec(_db, "ROLLBACK");
    // One error per failing stretch: a full disk would otherwise log on every write.
    if (!_writeFailing)
        Debug::LogError("Settings: could not write " + Quoted(_path) + ": " + message +
                        "; the values are kept in memory and written with the next successful save");
    _writeFailing = true;
    return false;
}

const SettingValue* SqliteSettingsStore::Find(const std::string& key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

// [SECTION] The store: set, delete, save

void SqliteSettingsStore::Set(const std::string& key, SettingValue value) {
    _values[key] = std::move(value);
    if (_db)
        _pending.insert(key);
    Flush();
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) == 0 && !_pending.contains(key))
        return;
    if (_db)
        _pending.insert(key);
    Flush();
}

void SqliteSettingsStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    if (_db)
        _clearPending = true;
    Flush();
}

void SqliteSettingsStore::Save() {
    Flush();
}

std::vector<SettingEntry> SqliteSettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values)
        entries.push_back({key, value});
    return entries;
}

} // namespace Engine
