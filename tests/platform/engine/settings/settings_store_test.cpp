// The store contract, run against the memory store and against the SQLite store reopened from its file.
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/settings/memory_settings_store.h"
#include "platform/engine/settings/sqlite_settings_store.h"
#include "support/temp_directory.h"

namespace Engine {
namespace {

// Runs one set of expectations against two SettingsStore implementations, chosen by the StoreKind
// parameter. Each test writes through the base-class pointer, calls Reopen and then reads back, so
// for the persistent kind the reads go through a store newly constructed on the same file, while
// the memory kind keeps its instance and contents. SetUp builds the first store through the same
// Reopen, and the instantiation at the end supplies the two kinds and names the test variants
// after them.
struct StoreKind {
    const char* name;
    bool persistent;
};

class SettingsStoreContractTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { Reopen(); }
    // _dir is declared after store and so is destroyed before it; without this reset the directory
    // object would go while the store still exists.
    void TearDown() override { store.reset(); }

    /// For the SQLite store: closes the store and opens the file again, so every check below reads what
    /// reached the disk. The memory store stays as it is.
    void Reopen() {
        if (!GetParam().persistent) {
            if (!store)
                store = std::make_unique<MemorySettingsStore>();
            return;
        }
        // The old store is destroyed before its successor is built. A plain assignment would
        // construct the second store while the first still had the file.
        store.reset();
        store = std::make_unique<SqliteSettingsStore>(_dir / "settings.db");
    }

    std::unique_ptr<SettingsStore> store;

private:
    EvorunTest::TempDirectory _dir;
};

TEST_P(SettingsStoreContractTest, ValuesOfEveryKindRoundTripExactly) {
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold only "a".
    const std::string withNul("a\0b", 3);
    store->SetInt("min", std::numeric_limits<int>::min());
    store->SetInt("max", std::numeric_limits<int>::max());
    store->SetFloat("tiny", 1.17549435e-38f);
    // One third has no exact float representation, and EXPECT_EQ allows no tolerance, so a store
    // that rounded on the way would fail here.
    store->SetFloat("third", 1.0f / 3.0f);
    store->SetFloat("negative", -2.5f);
    store->SetString("utf8", "生命 ✓");
    store->SetString("nul", withNul);
    store->SetString("empty", "");
    Reopen();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store->GetFloat("negative"), -2.5f);
    EXPECT_EQ(store->GetString("utf8"), "生命 ✓");
    EXPECT_EQ(store->GetString("nul"), withNul);
    // HasKey and the non-empty default below tell a stored empty string from a missing key.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
}

TEST_P(SettingsStoreContractTest, NonFiniteFloatsRoundTrip) {
    // SQLite turns a NaN bound as a double into NULL, so this value is easily lost on the way to
    // the file.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("inf", -std::numeric_limits<float>::infinity());
    Reopen();
    // NaN compares unequal even to itself, hence isnan; the default of 1 makes a lost value fail.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
}

TEST_P(SettingsStoreContractTest, MissingKeysAndOtherKindsGiveTheDefault) {
    store->SetInt("int", 7);
    store->SetFloat("float", 1.5f);
    // Text that looks like a number: GetInt must still give the default, not 12.
    store->SetString("string", "12");
    Reopen();
    EXPECT_EQ(store->GetInt("absent"), 0);
    EXPECT_EQ(store->GetInt("absent", -4), -4);
    EXPECT_EQ(store->GetFloat("absent"), 0.0f);
    EXPECT_EQ(store->GetString("absent"), "");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("int", -1), 7);
}

TEST_P(SettingsStoreContractTest, WritingAnotherKindReplacesTheValue) {
    store->SetInt("key", 3);
    store->SetString("key", "three");
    Reopen();
    // The key holds one value of one kind, so the earlier 3 must not show through once the string
    // is written.
    EXPECT_EQ(store->GetInt("key", -1), -1);
    EXPECT_EQ(store->GetString("key"), "three");
    store->SetFloat("key", 3.0f);
    Reopen();
    EXPECT_EQ(store->GetString("key", "none"), "none");
    EXPECT_EQ(store->GetFloat("key"), 3.0f);
}

TEST_P(SettingsStoreContractTest, DeleteKeyRemovesOnlyThatKey) {
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->DeleteKey("a");
    // Deleting a key that was never written must leave the other entries as they are.
    store->DeleteKey("never-there");
    Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_TRUE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b"), 2);
}

TEST_P(SettingsStoreContractTest, DeleteAllEmptiesTheStoreAndLaterWritesStay) {
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->DeleteAll();
    store->SetInt("c", 3);
    Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("c"), 3);
    ASSERT_EQ(store->Entries().size(), 1u);
}

TEST_P(SettingsStoreContractTest, KeysAndValuesWithSqlCharactersAreStoredVerbatim) {
    // Quotes, a statement separator, wildcards and the empty key: each would change the meaning of
    // a statement or match other rows if it were pasted into the SQL text.
    const std::string keys[] = {"it's", "a\"b", "x; DROP TABLE settings; --", "' OR '1'='1", "%_*?", ""};
    for (const std::string& key : keys)
        store->SetString(key, key + "'); DELETE FROM settings; --");
    Reopen();
    ASSERT_EQ(store->Entries().size(), std::size(keys));
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(key), key + "'); DELETE FROM settings; --");
    }
    // Read as a condition, this key would be true for every row; exactly one of the six entries
    // may go.
    store->DeleteKey("' OR '1'='1");
    Reopen();
    EXPECT_EQ(store->Entries().size(), std::size(keys) - 1);
}

TEST_P(SettingsStoreContractTest, EntriesListEveryKeyWithItsKindInKeyOrder) {
    // Written in the order b, c, a, so a listing in insertion order would fail.
    store->SetString("b", "text");
    store->SetInt("c", 4);
    store->SetFloat("a", 0.5f);
    Reopen();
    std::vector<SettingEntry> entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].Kind(), SettingKind::Float);
    EXPECT_EQ(std::get<float>(entries[0].value), 0.5f);
    EXPECT_EQ(entries[1].key, "b");
    EXPECT_STREQ(SettingKindName(entries[1].Kind()), "string");
    EXPECT_EQ(entries[2].key, "c");
    EXPECT_EQ(entries[2].value, SettingValue(4));
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContractTest,
                         testing::Values(StoreKind{"Memory", false}, StoreKind{"Sqlite", true}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Engine
