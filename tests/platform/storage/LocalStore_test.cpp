/*
 * Tests named key-value stores that a registry keeps in one SQLite file. Most cases write through
 * a registry in an inner block, let it be destroyed, then build a second registry on the same
 * folder to see what reached the disk. Where the stored bytes matter, a raw SQLite connection or a
 * plain file write works behind the registry's back, planting bad rows, refusing inserts or
 * damaging pages. The test folder is declared first in every case, so it outlives the registries
 * and connections that use it.
 */
#include "platform/storage/StoreRegistry.h"

#include "support/StorageTestDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;
using nlohmann::json;
using testsupport::StorageTestDir;

namespace {

// A second connection to the database, as another program (or a test) would have.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &m_db); }
    ~RawDatabase() { sqlite3_close(m_db); }
    void exec(const std::string& sql) {
        char* error = nullptr;
        // ASSERT_EQ returns from the enclosing function, which therefore has to be void. A failure
        // ends exec() and is recorded, but the calling test carries on.
        ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
    }
    // Gives the column text exactly as stored, so the number 10 reads as "10" and a JSON string
    // would keep its quotes.
    std::string value(const std::string& store, const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT value FROM kv WHERE store = ?1 AND key = ?2", -1, &st,
                           nullptr);
        // Parameter numbers start at 1. SQLITE_TRANSIENT makes SQLite take its own copy of the
        // text.
        sqlite3_bind_text(st, 1, store.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        // Stands for "no such row", so a deleted key can be told from one whose value is empty.
        std::string out = "<none>";
        if (sqlite3_step(st) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        // The column text belongs to the statement, so it is copied into out before this call. An
        // unfinalized statement would also make sqlite3_close() refuse to close the connection.
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// Everything after the inner block is read by a second registry, so it can come only from the
// file.
TEST(LocalStore, ValuesSurviveAReopenAndStoresKeepTheirOwnKeys) {
    StorageTestDir dir;
    {
        StoreRegistry registry(dir.path());
        LocalStore& main = registry.open("gorvix");
        EXPECT_FALSE(main.isPresent());
        main.set("music", false);
        main.set("level_07", json{{"lock", false}, {"stats", {{"stars", 3}}}});
        main.set("gone", 1);
        // remove() reports whether the key was there. This one was set but not yet flushed, and
        // still counts.
        EXPECT_TRUE(main.remove("gone"));
        EXPECT_FALSE(main.remove("never"));
        // The same key in a second store, with a different value: if rows were identified by key
        // alone, one "music" would overwrite the other.
        registry.open("rate").set("music", "another store");
        EXPECT_TRUE(registry.flushAll());
    }
    StoreRegistry registry(dir.path());
    LocalStore& main = registry.open("gorvix");
    EXPECT_TRUE(main.isPresent());
    // "music" was set first, yet the list comes back in alphabetical order. Comparing the whole
    // list also shows that "gone" left nothing behind.
    EXPECT_EQ(main.keys(), (std::vector<std::string>{"level_07", "music"}));
    // A stored false has to come back as a value and not be taken for a missing key, which gives
    // nullopt.
    EXPECT_EQ(main.get("music"), json(false));
    EXPECT_EQ(main.get("level_07")->at("stats").at("stars"), 3);
    EXPECT_FALSE(main.has("gone"));
    EXPECT_EQ(main.get("gone"), std::nullopt);
    EXPECT_EQ(registry.open("rate").get("music"), json("another store"));
}

TEST(LocalStore, TwoOpensOfOneNameShareTheStore) {
    StorageTestDir dir;
    StoreRegistry registry(dir.path());
    LocalStore& a = registry.open("gorvix");
    LocalStore& b = registry.open("gorvix");
    // Comparing addresses shows one shared object, not two copies that happen to agree. Two copies
    // could each hold pending changes and overwrite one another.
    EXPECT_EQ(&a, &b);
    a.set("installDate", "1800000000000");
    EXPECT_EQ(b.get("installDate"), json("1800000000000"));
    // The change was made through a, and nothing has been flushed yet.
    EXPECT_TRUE(b.hasPendingChanges());
}

TEST(LocalStore, PendingValuesAreWrittenAtACleanShutdown) {
    StorageTestDir dir;
    {
        StoreRegistry registry(dir.path());
        // No flush is called. The registry's destruction at the end of this block is what writes
        // the value.
        registry.open("gorvix").set("installDate", "1800000000000");
    }
    StoreRegistry registry(dir.path());
    EXPECT_EQ(registry.open("gorvix").get("installDate"), json("1800000000000"));
}

TEST(LocalStore, FlushWritesOnlyTheChangedKeys) {
    StorageTestDir dir;
    StoreRegistry registry(dir.path());
    LocalStore& store = registry.open("gorvix");
    store.set("a", 1);
    store.set("b", 2);
    // Empties the set of pending changes, so the next flush has only what is set after this point.
    ASSERT_TRUE(store.flush());

    // Changed behind the store's back: a flush that rewrote every key would put 2 back.
    RawDatabase raw(registry.databaseFile());
    // The file now says 99 while the store still holds 2 in memory, which makes an unwanted
    // rewrite of b visible.
    raw.exec("UPDATE kv SET value = '99' WHERE key = 'b'");
    store.set("a", 10);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(raw.value("gorvix", "a"), "10");
    EXPECT_EQ(raw.value("gorvix", "b"), "99");

    // A removal is a pending change as well: the row goes at the next flush.
    store.remove("a");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(raw.value("gorvix", "a"), "<none>");
    EXPECT_FALSE(store.hasPendingChanges());
}

TEST(LocalStore, AFailedFlushWritesNothingReportsFalseAndKeepsTheChanges) {
    StorageTestDir dir;
    StoreRegistry registry(dir.path());
    LocalStore& store = registry.open("gorvix");
    // The registry comes first because the trigger below needs the kv table to exist.
    RawDatabase raw(registry.databaseFile());
    // The database refuses one of the keys; being one transaction, the others are not written.
    raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'b' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store.set("a", 1);
    store.set("b", 2);
    store.set("c", 3);
    EXPECT_FALSE(store.flush());
    // The failed changes are still pending, so flushing through the registry tries them again and
    // reports the same failure.
    EXPECT_FALSE(registry.flushAll());
    // The names a and c lie on either side of b. Whether keys are written in ascending or
    // descending order, one of them precedes the refused insert and has to be rolled back.
    EXPECT_EQ(raw.value("gorvix", "a"), "<none>");
    EXPECT_EQ(raw.value("gorvix", "c"), "<none>");
    EXPECT_EQ(store.get("b"), json(2)) << "the values stay in memory";

    raw.exec("DROP TRIGGER refuse");
    // No key is set again here, so all three values must come from the changes kept after the
    // failure.
    EXPECT_TRUE(store.flush()) << "the next flush writes what was pending";
    EXPECT_EQ(raw.value("gorvix", "a"), "1");
    EXPECT_EQ(raw.value("gorvix", "b"), "2");
    EXPECT_EQ(raw.value("gorvix", "c"), "3");
}

TEST(LocalStore, ADatabaseThatCannotBeOpenedKeepsValuesInMemoryAndReportsFlushes) {
    StorageTestDir dir;
    // A folder where the database file should be: nothing can open it, yet nothing crashes,
    // and it is not mistaken for a damaged file and moved away.
    std::filesystem::create_directories(dir / StoreRegistry::DEFAULT_FILE);
    StoreRegistry registry(dir.path());
    EXPECT_FALSE(registry.hasDatabase());
    EXPECT_EQ(registry.health(), StoreRegistry::Health::Unsaved);
    LocalStore& store = registry.open("gorvix");
    store.set("music", true);
    EXPECT_EQ(store.get("music"), json(true));
    // The value can be read back from memory, but there is nowhere to write it, and the caller
    // learns this from the false result.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(std::filesystem::is_directory(dir / StoreRegistry::DEFAULT_FILE));
}

TEST(LocalStore, ADamagedDatabaseIsMovedAsideAndANewOneStarted) {
    StorageTestDir dir;
    std::filesystem::path file = dir / StoreRegistry::DEFAULT_FILE;
    // SQLite files begin with a fixed header string. This file has none, so SQLite rejects it as
    // not being a database.
    std::string garbage(8192, '\x5a');
    StorageTestDir::writeFile(file, garbage);
    {
        StoreRegistry registry(dir.path());
        // The damaged file has already been replaced by the time the constructor returns, so the
        // store can be used and flushed in this same run.
        ASSERT_TRUE(registry.hasDatabase());
        EXPECT_EQ(registry.health(), StoreRegistry::Health::PartlyLost)
            << "a file that is not a database keeps nothing";
        LocalStore& store = registry.open("gorvix");
        EXPECT_FALSE(store.isPresent());
        store.set("music", false);
        EXPECT_TRUE(store.flush());
    }
    // The file set aside is compared byte for byte: moving it must not change what someone might
    // still recover from it.
    EXPECT_EQ(StorageTestDir::readFile(file.string() + ".damaged"), garbage);
    StoreRegistry registry(dir.path());
    EXPECT_EQ(registry.open("gorvix").get("music"), json(false));
}

TEST(LocalStore, ATruncatedDatabaseIsMovedAsideToo) {
    StorageTestDir dir;
    std::filesystem::path file = dir / StoreRegistry::DEFAULT_FILE;
    {
        StoreRegistry registry(dir.path());
        LocalStore& store = registry.open("gorvix");
        // The values alone come to 400 * 200 = 80,000 bytes, so half the file still reaches well
        // past offset 7,096, where the scribbling below ends.
        for (int i = 0; i < 400; ++i)
            store.set("key" + std::to_string(i), std::string(200, 'x'));
        ASSERT_TRUE(store.flush());
    }
    std::string whole = StorageTestDir::readFile(file);
    ASSERT_GT(whole.size(), 8192u);
    // Cut the file and scribble over a page in the middle.
    std::string damaged = whole.substr(0, whole.size() / 2);
    // Overwrites offsets 4,196 to 7,095. The second 4,096-byte block keeps its first 100 bytes, so
    // it still begins as it did while its contents are ruined.
    for (size_t i = 4096 + 100; i < 4096 + 3000; ++i)
        damaged[i] = '\x7f';
    StorageTestDir::writeFile(file, damaged);

    StoreRegistry registry(dir.path());
    EXPECT_TRUE(registry.hasDatabase());
    // Nothing of the store is left here, in contrast to the next test, where one bad page costs
    // only the rows on it.
    EXPECT_FALSE(registry.open("gorvix").isPresent());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST(LocalStore, ADamagedPageLosesOnlyItsOwnRows) {
    StorageTestDir dir;
    std::filesystem::path file = dir / StoreRegistry::DEFAULT_FILE;
    const int count = 300;
    // Builds the same record for the same i, so the values read back can be checked without
    // keeping a copy. bestM cycles through 1, 2 and 3, and the padding makes 300 rows fill more
    // than 45,000 bytes, enough for many pages.
    auto record = [](int i) {
        return json{{"lock", false},
                    {"stats", {{"bestM", 1 + i % 3}, {"pad", std::string(150, 'p')}}}};
    };
    {
        StoreRegistry registry(dir.path());
        LocalStore& store = registry.open("gorvix");
        for (int i = 0; i < count; ++i)
            store.set("level_" + std::to_string(i), record(i));
        ASSERT_TRUE(store.flush());
    }
    // Find the table's leaf pages (type 13) and scribble over one in the middle, keeping the
    // count of the rows it held.
    std::string bytes = StorageTestDir::readFile(file);
    const std::size_t pageSize = 4096;
    // The SQLite header holds the page size at offset 16 as two bytes, high byte first. For 4,096
    // the high byte is 16, and 16 * 256 = 4,096.
    ASSERT_EQ(static_cast<unsigned char>(bytes[16]) * 256u, pageSize);
    std::vector<std::size_t> leaves;
    // Pages are counted from 0 here. Page 0 is skipped because it opens with the file header, so
    // its first byte is not a page type.
    for (std::size_t page = 1; page * pageSize < bytes.size(); ++page)
        if (bytes[page * pageSize] == 13)
            leaves.push_back(page);
    // With four leaves, index 4 / 2 = 2 is picked, which leaves sound leaves both before and after
    // the bad one.
    ASSERT_GE(leaves.size(), 4u);
    std::size_t bad = leaves[leaves.size() / 2] * pageSize;
    // A leaf page keeps its row count at offset 3, high byte first: bytes 0 and 18 would mean 18
    // rows. It has to be read before the page is overwritten.
    int lostRows = static_cast<unsigned char>(bytes[bad + 3]) * 256 +
                   static_cast<unsigned char>(bytes[bad + 4]);
    ASSERT_GT(lostRows, 0);
    // The cast keeps the low byte of each result. The first byte becomes 0xA5, which is no valid
    // page type, so the page cannot be read as a leaf.
    for (std::size_t i = 0; i < pageSize; ++i)
        bytes[bad + i] = static_cast<char>(0xA5 ^ (i * 7));
    StorageTestDir::writeFile(file, bytes);

    {
        StoreRegistry registry(dir.path());
        EXPECT_EQ(registry.health(), StoreRegistry::Health::PartlyLost);
        LocalStore& store = registry.open("gorvix");
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (auto value = store.get("level_" + std::to_string(i))) {
                // A row that survives must be whole: a half-recovered value would fail here, where
                // a simple count would miss it.
                EXPECT_EQ(*value, record(i)) << i;
                ++kept;
            }
        // The loss must match the page exactly. If it held 18 rows, 300 - 18 = 282 have to be
        // found.
        EXPECT_EQ(kept, count - lostRows);
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    }
    // The kept rows were written into a sound file: the next run reads them with no damage.
    StoreRegistry next(dir.path());
    EXPECT_EQ(next.health(), StoreRegistry::Health::Sound);
    EXPECT_EQ(next.open("gorvix").keys().size(), static_cast<std::size_t>(count - lostRows));
    // Finding no damage, this run set no second copy aside.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged.2"));
}

TEST(LocalStore, AValueNestedTooDeeplyIsDroppedAndTheStoreOpens) {
    StorageTestDir dir;
    {
        StoreRegistry registry(dir.path());
        registry.open("gorvix").set("fx", true);
        ASSERT_TRUE(registry.flushAll());
        // Declared after the registry, so this connection closes first. The flush above left
        // nothing pending, so the registry's own shutdown has no reason to touch the row planted
        // here.
        RawDatabase raw(registry.databaseFile());
        // The brackets balance, so the text is well-formed JSON and only its depth can be the
        // reason for refusing it.
        std::string deep = std::string(100000, '[') + std::string(100000, ']');
        raw.exec("INSERT INTO kv VALUES ('gorvix', 'level_01', '" + deep + "')");
    }
    StoreRegistry registry(dir.path());
    LocalStore& store = registry.open("gorvix");
    EXPECT_FALSE(store.has("level_01"));
    // The neighbouring row still loads, so one bad value does not cost the whole store.
    EXPECT_EQ(store.get("fx"), json(true));
}

TEST(LocalStore, ARowThatIsNotJsonIsDroppedAndTheRestLoads) {
    StorageTestDir dir;
    {
        StoreRegistry registry(dir.path());
        registry.open("gorvix").set("fx", true);
        ASSERT_TRUE(registry.flushAll());
        RawDatabase raw(registry.databaseFile());
        // The values follow the column order of kv: store, key, value. The text is an opening
        // brace with no valid object after it, so parsing fails at once.
        raw.exec("INSERT INTO kv VALUES ('gorvix', 'music', '{not json')");
    }
    StoreRegistry registry(dir.path());
    LocalStore& store = registry.open("gorvix");
    EXPECT_FALSE(store.has("music"));
    EXPECT_EQ(store.get("fx"), json(true));
}

TEST(LocalStore, KeysWithQuotesAndInvalidTextAreStoredSafely) {
    StorageTestDir dir;
    // Pasted into an SQL string, the quote would end the literal and the rest would run as a
    // statement. Finding this exact key after the reopen shows that it was handled as plain data
    // and that the table is still there.
    const std::string key = "it's'); DROP TABLE kv; --";
    {
        StoreRegistry registry(dir.path());
        LocalStore& store = registry.open("gorvix");
        // The bytes 0xFF and 0xFE cannot occur in UTF-8, and nlohmann's dump() throws on such text
        // by default. The check after the reopen asks only for a string, so the bad bytes may come
        // back replaced.
        store.set(key, "\xff\xfe broken text");
        EXPECT_TRUE(store.flush());
    }
    StoreRegistry registry(dir.path());
    LocalStore& store = registry.open("gorvix");
    ASSERT_TRUE(store.has(key));
    EXPECT_TRUE(store.get(key)->is_string());
}
