// The SQLite store's file handling: creation, commit on every write, damaged files, locked files.
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/settings/sqlite_settings_store.h"
#include "support/temp_directory.h"

namespace Engine {
namespace {

// Exercises what the SQLite store does with its file. The tests prepare a file from raw bytes, by
// plain SQL or through a store, open a SqliteSettingsStore on it, and then compare the file's
// bytes, the files beside it, a second store's view and the captured log. The damage tests are
// driven by a table of DamageCase, each with a function that spoils the file, a text the warning
// must contain and the keys that must survive. The last tests hold a competing lock, so that
// opening or writing fails although the file is whole.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Replaces the file's contents, or with an offset overwrites bytes in place.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes, std::streamoff offset = -1) {
    std::fstream out;
    if (offset < 0) {
        out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    } else {
        // Opening with both in and out keeps the existing contents, where out alone would truncate
        // them. This mode does not create a file, so it must already exist.
        out.open(path, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(offset);
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs one or more statements separated by semicolons on a connection of its own. A failed open
// ends only this helper and not the calling test, because ASSERT returns from the function it
// stands in.
void RunSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so it has to be freed with sqlite3_free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

/// Holds an exclusive lock on a database file, as another process writing it would.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const std::filesystem::path& path) {
        sqlite3_open(path.c_str(), &_db);
        // EXCLUSIVE takes the lock at once, whereas a plain BEGIN would wait for the first access.
        // It can fail while another connection is using the file, so tests assert Locked() before
        // relying on it.
        _locked = sqlite3_exec(_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock() { Release(); }
    bool Locked() const { return _locked; }
    // May be called early and again by the destructor: _db is null after the first call, which
    // makes the second do nothing.
    void Release() {
        if (_db) {
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(_db);
        }
        _db = nullptr;
    }

private:
    sqlite3* _db = nullptr;
    // The outcome of the attempt in the constructor; Release does not reset it.
    bool _locked = false;
};

class SqliteSettingsStoreTest : public testing::Test {
protected:
    // The echo switch is global, so TearDown has to turn it back on for the tests that follow.
    void SetUp() override { Debug::SetEchoToStandardError(false); }
    void TearDown() override { Debug::SetEchoToStandardError(true); }

    EvorunTest::TempDirectory dir;
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path file = dir / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, EveryWriteIsInTheFileBeforeTheStoreCloses) {
    SqliteSettingsStore writer(file);
    writer.SetInt("Coins", 120);
    writer.SetString("Name", "runner");
    // A second store opened while writer is still open sees only what has reached the file, not
    // what writer holds in memory.
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("Coins"), 120);
    writer.DeleteKey("Name");
    EXPECT_FALSE(SqliteSettingsStore(file).HasKey("Name"));
    writer.DeleteAll();
    EXPECT_TRUE(SqliteSettingsStore(file).Entries().empty());
}

TEST_F(SqliteSettingsStoreTest, CreatesMissingParentDirectories) {
    std::filesystem::path nested = dir / "a" / "b" / "settings.db";
    LogCapture log;
    // The temporary store is destroyed at the end of this statement, before the file is checked.
    SqliteSettingsStore(nested).SetInt("Level", 4);
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));
    EXPECT_EQ(SqliteSettingsStore(nested).GetInt("Level"), 4);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SqliteSettingsStoreTest, AnEmptyFileIsAFreshStoreNotADamagedOne) {
    // SQLite itself takes a file of zero bytes for an empty database, so nothing may be moved
    // aside or logged.
    WriteBytes(file, "");
    LogCapture log;
    SqliteSettingsStore store(file);
    store.SetInt("a", 1);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("a"), 1);
}

/// The value the damage cases write under each key they keep.
std::string WrittenValue(const std::string& key) {
    // Derived from the key alone, so a check needs no table of what was written: "key27" gives 27
    // % 26 = 1, hence 100 times 'b'. Any key but "ok" needs a number after its first three
    // characters, or stoi throws.
    return key == "ok" ? "fine" : std::string(100, static_cast<char>('a' + std::stoi(key.substr(3)) % 26));
}

// One way to spoil the file. The damage function must leave a file at the path it is given, and
// reason must occur in the single warning that follows.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    const char* reason;
    /// The keys carried into the fresh store; null for "some of the written ones, whichever the damage spared".
    std::optional<std::vector<std::string>> kept;
};

class SqliteSettingsStoreDamageTest : public SqliteSettingsStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(SqliteSettingsStoreDamageTest, DamagedFileIsMovedAsideWithAWarningAndTheStoreStartsFresh) {
    GetParam().damage(file);
    // Read after the damage and before any store opens the file, so the copy set aside can be
    // compared byte for byte.
    const std::string original = ReadBytes(file);
    const std::filesystem::path aside = dir / "settings.db.damaged-1";

    LogCapture log;
    {
        SqliteSettingsStore store(file);
        ASSERT_TRUE(store.IsPersistent());
        std::vector<std::string> keys;
        for (const SettingEntry& e : store.Entries())
            keys.push_back(e.key);
        // Without a fixed list, only the values of the surviving entries are checked below, not
        // which ones survived.
        if (GetParam().kept) {
            EXPECT_EQ(keys, *GetParam().kept);
        }
        for (const SettingEntry& e : store.Entries())
            EXPECT_EQ(e.value, SettingValue(WrittenValue(e.key))) << e.key;
        // Shows that the fresh store takes writes; this additional key is the + 1 in the count
        // after reopening.
        store.SetInt("Coins", 5);
    }
    ASSERT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
    const std::string warning = log.Messages(LogLevel::Warning)[0];
    EXPECT_NE(warning.find("'" + file.string() + "'"), std::string::npos) << warning;
    EXPECT_NE(warning.find("'" + aside.string() + "'"), std::string::npos) << warning;
    EXPECT_NE(warning.find(GetParam().reason), std::string::npos) << warning;
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());

    EXPECT_EQ(ReadBytes(aside), original);
    SqliteSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("Coins"), 5);
    if (GetParam().kept) {
        EXPECT_EQ(reopened.Entries().size(), GetParam().kept->size() + 1) << "what was carried over is in the file";
    }
    // Still one warning after reopening, so the replacement file was accepted as it is.
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

void WriteGarbage(const std::filesystem::path& path) {
    // Long enough not to pass for an empty file, and without the header that SQLite expects at the
    // start.
    WriteBytes(path, std::string("\x13\x37garbage; not a database at all\xff\xfe") + std::string(3000, 'x'));
}

void CorruptPages(const std::filesystem::path& path) {
    {
        SqliteSettingsStore store(path);
        // 200 values of 100 bytes make at least 20000 bytes, which is more than the four pages of
        // 4096 (16384 bytes) required below.
        for (int i = 0; i < 200; ++i)
            store.SetString("key" + std::to_string(i), WrittenValue("key" + std::to_string(i)));
    }
    ASSERT_GT(std::filesystem::file_size(path), 4u * 4096u);
    // Overwrites bytes 8192 to 16383, the third and fourth pages. The first page keeps the header
    // and schema, so the file still opens and only the integrity check finds the damage.
    WriteBytes(path, std::string(2 * 4096, '\xa5'), 2 * 4096);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteSettingsStoreDamageTest,
    testing::Values(DamageCase{"Garbage", WriteGarbage, "not a database", std::vector<std::string>{}},
                    DamageCase{"CorruptPages", CorruptPages, "integrity check failed", std::nullopt},
                    DamageCase{"ForeignDatabase",
                               [](const std::filesystem::path& p) {
                                   // A valid database without a settings table: it has nothing to
                                   // carry over, so the kept list is empty.
                                   RunSql(p, "CREATE TABLE scores (name TEXT, points INT)");
                               },
                               "schema", std::vector<std::string>{}},
                    DamageCase{"WrongColumns",
                               [](const std::filesystem::path& p) {
                                   // The table name is right but the columns are not, so no entry
                                   // can be read from it.
                                   RunSql(p, "CREATE TABLE settings (name TEXT, data BLOB); PRAGMA user_version = 1");
                               },
                               "schema", std::vector<std::string>{}},
                    DamageCase{"ChangedConstraint",
                               [](const std::filesystem::path& p) {
                                   // Only the constraint is wrong here. The columns can still be
                                   // read, so the row 'ok' has to be carried into the fresh store.
                                   RunSql(p, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                                             "NULL CHECK (kind IN (5, 1, 2)), value); PRAGMA user_version = 1;"
                                             "INSERT INTO settings VALUES ('ok', 2, 'fine')");
                               },
                               "schema", std::vector<std::string>{"ok"}},
                    DamageCase{"AddedTrigger",
                               [](const std::filesystem::path& p) {
                                   SqliteSettingsStore(p).SetString("ok", WrittenValue("ok"));
                                   // The trigger removes each row straight after it is inserted,
                                   // so writes would succeed and then vanish. The table itself is
                                   // untouched, which is why the schema check has to cover more
                                   // than the table.
                                   RunSql(p, "CREATE TRIGGER forget AFTER INSERT ON settings BEGIN "
                                             "DELETE FROM settings WHERE key = new.key; END");
                               },
                               "schema", std::vector<std::string>{"ok"}},
                    DamageCase{"UnreadableRows",
                               [](const std::filesystem::path& p) {
                                   SqliteSettingsStore(p).SetString("ok", WrittenValue("ok"));
                                   // Both rows get past the table's own constraints: one has text
                                   // where its kind calls for a number, the other a blob as its
                                   // key, which a TEXT column does not convert. They are dropped
                                   // and named in the warning, while 'ok' survives.
                                   RunSql(p, "INSERT INTO settings VALUES ('bad', 0, 'not a number');"
                                             "INSERT INTO settings VALUES (x'6b6579', 0, 3)");
                               },
                               "entries for keys 'bad', '(a key that is not text)'", std::vector<std::string>{"ok"}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, EachDamagedFileGetsItsOwnName) {
    LogCapture log;
    for (int n = 1; n <= 2; ++n) {
        // The second pass spoils the fresh file left by the first. By then the name ending in -1
        // is taken, so the store must move on to -2.
        WriteGarbage(file);
        SqliteSettingsStore(file).SetInt("n", n);
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.damaged-1"));
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db.damaged-2"));
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("n"), 2);
}

TEST_F(SqliteSettingsStoreTest, LeftoverJournalsOfADamagedFileDoNotLeakIntoTheFreshOne) {
    for (const char* suffix : {"-journal", "-wal"}) {
        SCOPED_TRACE(suffix);
        WriteGarbage(file);
        // SQLite looks for files of these names beside a database, so one left over from the old
        // file could be applied to the new one.
        WriteBytes(file.string() + suffix, std::string(5000, '\x01'));
        LogCapture log;
        SqliteSettingsStore(file).SetInt("a", 1);
        SqliteSettingsStore reopened(file);
        EXPECT_EQ(reopened.GetInt("a"), 1);
        EXPECT_EQ(reopened.Entries().size(), 1u);
        EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    }
}

TEST_F(SqliteSettingsStoreTest, ALockedFileIsLeftAloneAndTheStoreRunsFromMemory) {
    SqliteSettingsStore(file).SetInt("Coins", 40);
    const std::string saved = ReadBytes(file);
    LogCapture log;
    {
        ExclusiveLock lock(file);
        ASSERT_TRUE(lock.Locked());
        // Declared after lock and so destroyed before it: even its closing happens while the file
        // is locked.
        SqliteSettingsStore store(file);
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("Coins", 41);
        EXPECT_EQ(store.GetInt("Coins"), 41);
    }
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
    // A locked file is not a damaged one; moving it aside would take it away from the connection
    // that is using it.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.db.damaged-1"));
    EXPECT_EQ(ReadBytes(file), saved);
    // The 41 lived only in the store's memory and went with it.
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("Coins"), 40);
}

TEST_F(SqliteSettingsStoreTest, AFailingWriteIsLoggedKeptInMemoryAndWrittenByTheNextSave) {
    SqliteSettingsStore store(file);
    store.SetInt("Coins", 10);
    store.SetInt("Level", 3);
    LogCapture log;
    // Taken after the store has opened, so it is the writes that fail and not the opening.
    ExclusiveLock lock(file);
    ASSERT_TRUE(lock.Locked());

    // An overwrite, a deletion and a new key: the next Save has to carry out each of these pending
    // changes.
    store.SetInt("Coins", 11);
    store.DeleteKey("Level");
    store.SetString("Skin", "red");
    EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u) << "one error per failing stretch";
    EXPECT_EQ(store.GetInt("Coins"), 11);
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_TRUE(store.HasUnsavedChanges());

    // Needed before the file is opened again, since the exclusive lock would keep the second store
    // out as well.
    lock.Release();
    {
        SqliteSettingsStore before(file);
        EXPECT_EQ(before.GetInt("Coins"), 10) << "what was saved before stays intact";
        EXPECT_EQ(before.GetInt("Level"), 3);
    }
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    SqliteSettingsStore after(file);
    EXPECT_EQ(after.GetInt("Coins"), 11);
    EXPECT_FALSE(after.HasKey("Level"));
    EXPECT_EQ(after.GetString("Skin"), "red");
}

TEST_F(SqliteSettingsStoreTest, DeleteAllThatFailedIsRepeatedByTheNextSave) {
    SqliteSettingsStore store(file);
    store.SetInt("a", 1);
    ExclusiveLock lock(file);
    ASSERT_TRUE(lock.Locked());
    store.DeleteAll();
    // Written after the failed DeleteAll, so Save has to clear first and write b afterwards. The
    // reverse order would lose b, and skipping the clear would leave a in the file.
    store.SetInt("b", 2);
    lock.Release();
    store.Save();
    std::vector<SettingEntry> entries = SqliteSettingsStore(file).Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "b");
}

} // namespace
} // namespace Engine
