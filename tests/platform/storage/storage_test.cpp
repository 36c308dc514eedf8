/*
 * Checks what reaches the disk and what survives there: preferences, the SQL layer beneath them,
 * folder locks and the log. The usual pattern is to change a store, flush it, and open a second
 * store on the same file to see what was really saved. Several tests write rows directly through
 * SQL to make files that the store itself would not write. The fixture collects console output in
 * a string, so tests can also check what was reported, and they clear it between cases.
 */
#include <algorithm>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/base/console.h"
#include "platform/resources/files.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/log_file.h"
#include "platform/storage/preference_store.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it lives, no file can grow beyond a few kilobytes.
class FullDisk {
public:
    // The limit is 64 KiB and holds for the whole process. Only the soft limit is lowered, because
    // a lowered hard limit could not be raised again without privileges.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit tight{64 * 1024, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    // In the reverse order of the setup: the signal gets its former handler back once the limit is
    // lifted.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // Going over the limit raises a signal that ends the process by default; ignored, the write
    // fails with an error instead. As a member initialiser this runs before the constructor lowers
    // the limit.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public testing::Test {
protected:
    // The sink writes into a member of this fixture, so it must be replaced before the members are
    // destroyed.
    ~StorageTest() override { console::SetSink(formerSink_); }

    test::TempFolder folder_;
    const std::filesystem::path file_ = folder_.Path() / "prefs.db";
    std::string console_;
    // Declared after the string it appends to, which therefore exists before the first line can
    // arrive.
    console::Sink formerSink_ = console::SetSink([this](auto, std::string_view line) { console_ += line; });
};

TEST_F(StorageTest, OnlyFlushedPreferencesSurviveAndKeepTheirTypes) {
    // Six bytes: two digits, a zero, a quote and a letter of two bytes in UTF-8. The length is
    // given because the zero would otherwise end the text, and the quote would upset SQL pasted
    // together from strings.
    const std::string text("12\0'ü", 6);
    {
        PreferenceStore store(file_);
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("text", text);
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        ASSERT_TRUE(store.Flush());
        // The key is already on disk, so the next flush has to remove a row and not merely skip
        // writing one.
        store.DeleteKey("gone");
        ASSERT_TRUE(store.Flush());
        // The store goes out of scope without a flush, and this value is lost with it.
        store.SetInt("unflushed", 1);
    }
    PreferenceStore store(file_);
    EXPECT_THAT(store.Keys(), ElementsAre("empty", "float", "int", "text"));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString("text"), text);
    // An empty text is a value, not a missing key, so the fallback is not used.
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
    // The float is exactly 2, yet it is not handed out as an integer: the kind counts, not whether
    // the value would convert.
    EXPECT_EQ(store.GetInt("float", 9), 9);
    EXPECT_EQ(store.GetString("int", "fallback"), "fallback");

    store.DeleteAll();
    store.SetInt("int", -7);
    ASSERT_TRUE(store.Flush());
    EXPECT_THAT(PreferenceStore(file_).Keys(), ElementsAre("int"));
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAside) {
    // The second round damages the file again and must get the next number, or the first copy set
    // aside would be overwritten.
    for (const std::string number : {"1", "2"}) {
        ASSERT_TRUE(WriteFileAtomically(file_, "rubbish " + number));
        PreferenceStore store(file_);
        store.SetInt("fresh", 1);
        // The new store must work at once, not just after another start.
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(ReadFile(file_.string() + ".damaged-" + number), "rubbish " + number);
    }
}

TEST_F(StorageTest, AnUnreadableRowIsPassedOverKeepsItsKeyAndTheOthersAreKept) {
    // "stars" and "flag" as blobs: keys of their own to the file, which must not take the place of the real ones.
    const std::string blobStars = "x'7374617273'";
    const std::string blobFlag = "x'666c6167'";
    const struct {
        std::string name;
        std::string schema;
        std::vector<std::string> rows;
        std::string logged;
        std::vector<std::string> unreadableKeys;
    } kCases[] = {
        {"a null key", {}, {"(NULL, 5)"}, "whose key is null (integer value)", {}},
        {"a null key and value", {}, {"(NULL, NULL)"}, "whose key is null (null value)", {}},
        {"a blob key", {}, {"(" + blobStars + ", 0)"}, "whose key is blob (integer value)", {}},
        {"a blob key of its own", {}, {"(" + blobFlag + ", 0)"}, "whose key is blob (integer value)", {"flag"}},
        {"a null value", {}, {"('flag', NULL)"}, R"(The preference "flag" holds null)", {"flag"}},
        {"keys of numbers",
         "CREATE TABLE prefs(key PRIMARY KEY, value)",
         {"(5, 'five')", "(2.5, 'half')"},
         "whose key is real (text value)",
         {"2.5", "5"}},
        {"many",
         {},
         {"(NULL, 1)", "(NULL, 2)", "(NULL, 3)", "(NULL, 4)", "(NULL, 5)", "(NULL, 6)", "(NULL, 7)"},
         "2 more unreadable rows",
         {}},
    };
    for (const auto& [name, schema, rows, logged, unreadableKeys] : kCases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(file_);
        console_.clear();
        {
            // A case with a schema of its own creates the table before the store opens the file,
            // and the store then works with that table.
            const SqlDatabase database(file_, SqlDatabase::Access::ReadWrite);
            if (!schema.empty()) database.Query(schema);
        }
        {
            PreferenceStore store(file_);
            store.SetInt("stars", 7);
            store.SetString("record", "[1,2]");
            ASSERT_TRUE(store.Flush());
        }
        for (const std::string& row : rows) {
            // Inserted after the store has closed, so that the next store meets these rows when it
            // opens.
            SqlDatabase(file_, SqlDatabase::Access::ReadWrite).Query("INSERT INTO prefs VALUES" + row);
        }
        const auto countRows = [this] { return SqlDatabase(file_).QueryInts("SELECT count(*) FROM prefs").at(0); };
        // Counts readable and unreadable rows together; the check after the flush is relative to
        // this number.
        const int stored = countRows();
        std::vector<std::string> keys = {"record", "stars"};
        keys.insert(keys.end(), unreadableKeys.begin(), unreadableKeys.end());
        std::ranges::sort(keys);
        // Two starts in a row: reading alone must not change how the file reads the next time.
        for (int start = 0; start < 2; ++start) {
            // The key of an unreadable row is stored, and reads as the fallback: a step done once stays done.
            const PreferenceStore store(file_);
            EXPECT_THAT(console_, HasSubstr(logged));
            EXPECT_EQ(store.Keys(), keys);
            for (const std::string& key : unreadableKeys) {
                EXPECT_TRUE(store.HasKey(key)) << key;
                EXPECT_EQ(store.GetInt(key, -1), -1) << key;
                EXPECT_EQ(store.GetString(key, "none"), "none") << key;
            }
            // A null key must not turn into an empty one.
            EXPECT_FALSE(store.HasKey(""));
            EXPECT_EQ(store.GetInt("stars"), 7);
            EXPECT_EQ(store.GetString("record"), "[1,2]");
        }
        {
            PreferenceStore store(file_);
            store.SetInt("stars", 8);
            store.SetString("flag", "found");
            store.DeleteKey("record");
            ASSERT_TRUE(store.Flush());
        }
        // The next flush neither lost nor changed what could not be read, and wrote over it only where a row of
        // its own took the place of an unreadable one.
        const bool isFlagReplaced = name == "a null value";
        // One row goes with "record" and one comes with "flag". With a null key that is 3 - 1 + 1
        // = 3. With a null value the new "flag" takes over the row that has the same text key, so
        // 3 - 1 = 2 remain.
        EXPECT_EQ(countRows(), stored - 1 + (isFlagReplaced ? 0 : 1));
        const PreferenceStore store(file_);
        EXPECT_EQ(store.GetInt("stars"), 8);
        EXPECT_EQ(store.GetString("flag"), "found");
        EXPECT_FALSE(store.HasKey("record"));
        // Unreadable rows are no reason to set the whole file aside, which would lose the good
        // ones.
        EXPECT_FALSE(std::filesystem::exists(file_.string() + ".damaged-1"));
    }
}

TEST_F(StorageTest, DeletingAKeyDeletesTheUnreadableRowsThatNameIt) {
    {
        PreferenceStore store(file_);
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Flush());
    }
    // The first blob spells "gone", the second has the same bytes as the good key "kept", and the
    // third row has no key at all.
    for (const char* const row : {"(x'676f6e65', 1)", "(CAST('kept' AS BLOB), 2)", "(NULL, 3)"}) {
        SqlDatabase(file_, SqlDatabase::Access::ReadWrite).Query(std::string("INSERT INTO prefs VALUES") + row);
    }
    {
        PreferenceStore store(file_);
        // An unreadable row alone is enough for its key to count as present.
        ASSERT_TRUE(store.HasKey("gone"));
        store.DeleteKey("gone");
        EXPECT_FALSE(store.HasKey("gone"));
        ASSERT_TRUE(store.Flush());
    }
    const PreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("kept"), 1);
    // The good row, the blob that spells "kept" and the null key remain. Deleting removes the rows
    // that name the key and nothing else.
    EXPECT_EQ(SqlDatabase(file_).QueryInts("SELECT count(*) FROM prefs").at(0), 3);
}

TEST_F(StorageTest, AValueOfAnotherKindReadsAsTheFallbackAndIsLoggedOnce) {
    const struct {
        std::string value;
        std::string logged;
    } kCases[] = {
        {"'275'", "holds no 32-bit integer"},       {"CAST('275' AS BLOB)", "holds no 32-bit integer"},
        {"2.5", "holds no 32-bit integer"},         {"2147483648", "holds no 32-bit integer"},
        {"-2147483649", "holds no 32-bit integer"},
    };
    for (const auto& [value, logged] : kCases) {
        SCOPED_TRACE(value);
        std::filesystem::remove(file_);
        console_.clear();
        {
            const SqlDatabase database(file_, SqlDatabase::Access::ReadWrite);
            // The value column has no type, so SQLite stores each value in the kind it was written
            // in.
            database.Query("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
            database.Query("INSERT INTO prefs VALUES('Player_Star', " + value + "), ('sound', 1)");
        }
        const PreferenceStore store(file_);
        EXPECT_EQ(store.GetInt("sound"), 1);
        EXPECT_EQ(store.GetInt("missing", 4), 4);
        // Opening the file and reading good or missing keys reports nothing; the message comes
        // when the bad value is asked for.
        EXPECT_EQ(console_, "");
        EXPECT_EQ(store.GetInt("Player_Star", 9), 9);
        EXPECT_EQ(store.GetInt("Player_Star", 9), 9);
        EXPECT_THAT(console_, HasSubstr(R"("Player_Star" )" + logged));
        // The first and the last place of the name are the same, so it was written once despite
        // two reads.
        EXPECT_EQ(console_.find("Player_Star"), console_.rfind("Player_Star")) << "once";
    }
    console_.clear();
    // Opens the file that the last case left behind, where "sound" is the integer 1. Neither the
    // text nor the float read converts it.
    const PreferenceStore store(file_);
    EXPECT_EQ(store.GetString("sound", "none"), "none");
    EXPECT_EQ(store.GetFloat("sound", 3), 3);
    EXPECT_THAT(console_, HasSubstr(R"("sound" holds no text)"));
}

TEST_F(StorageTest, AFailedFlushKeepsTheOldContentsAndIsRetried) {
    PreferenceStore store(file_);
    store.SetInt("score", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("score", 2);
    // 200,000 bytes are well above the 65,536 that a file may have while the disk counts as full.
    store.SetString("snapshot", std::string(200'000, 'x'));
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_THAT(console_, HasSubstr("could not be saved"));
    // The score alone would have fitted, but a flush is saved as a whole or not at all.
    EXPECT_EQ(PreferenceStore(file_).GetInt("score"), 1);
    // Nothing was set in between: the failed changes were still waiting, and they are written now
    // that there is room.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(file_).GetInt("score"), 2);
}

TEST_F(StorageTest, ThreadsShareTheStore) {
    PreferenceStore store(file_);
    const auto write = [&store](const std::string& prefix) {
        for (int i = 0; i < 50; ++i) {
            store.SetInt(prefix + std::to_string(i), i);
            // Flushing after each value makes the two threads meet in the file as well as in
            // memory.
            store.Flush();
        }
    };
    {
        // The thread is joined at the end of the block, so both have finished before the keys are
        // counted: 50 from each, under different prefixes.
        const std::jthread other(write, "a");
        write("b");
    }
    EXPECT_EQ(PreferenceStore(file_).Keys().size(), 100U);
}

TEST_F(StorageTest, ReadOnlySqlBindsParametersAndRefusesWrites) {
    // The default access is read-only, and opening fails when there is no file yet.
    EXPECT_THROW(SqlDatabase{file_}, SqlError);
    SqlDatabase(file_, SqlDatabase::Access::ReadWrite)
        .Query("CREATE TABLE levels AS SELECT 1 AS Id, 'a' AS Cards UNION SELECT 2, 'b'");

    const SqlDatabase levels(file_);
    EXPECT_THAT(levels.QueryInts("SELECT W.Id FROM levels W ORDER BY W.Id"), ElementsAre(1, 2));
    const SqlRow row = levels.Query("SELECT W.Id, W.Cards FROM levels W WHERE W.Id = ?", {2}).at(0);
    EXPECT_EQ(row.GetText("Cards"), "b");
    EXPECT_THROW(row.GetInt("Cards"), SqlError);
    // The parameter is bound as a value and compared as text. Pasted into the statement, it would
    // have made the condition true for each row.
    EXPECT_TRUE(levels.Query("SELECT Id FROM levels WHERE Cards = ?", {"' OR 1=1 --"}).empty());
    EXPECT_THROW(levels.Query("DELETE FROM levels"), SqlError);
}

TEST_F(StorageTest, AFolderHasOneUserAtATime) {
    // Neither folder exists yet, so taking the lock has to create both.
    const std::filesystem::path data = folder_.Path() / "new/data";
    {
        const FolderLock first(data);
        // The second attempt comes from the same process and is refused all the same. The lock
        // ends with the object that holds it, so the attempt after the block succeeds.
        EXPECT_THROW(FolderLock{data}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{data});
}

TEST_F(StorageTest, TheLogIsCappedAcrossRuns) {
    const std::filesystem::path log = folder_.Path() / "log";
    // Each line is written by a new object, like a new run. The first two take 8 bytes, and
    // "three" would make 14, over the cap of 11, so they move to the old file. Then "three" and
    // "four" fill exactly 11, and "five" moves them in turn, replacing the old file.
    for (const char* line : {"one", "two", "three", "four", "five"}) LogFile(log, 11).Append(line);
    EXPECT_EQ(ReadFile(log), "five\n");
    EXPECT_EQ(ReadFile(log.string() + ".old"), "three\nfour\n");
}

}  // namespace
}  // namespace platform
