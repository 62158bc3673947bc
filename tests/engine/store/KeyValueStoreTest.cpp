/*
 * Checks the key-value store through its static interface, on real files in a temporary folder
 * made for each test. The store keeps one open session shared by its calls, and
 * KeyValueStore::Close ends it, so the tests close and call again to read what reached the file.
 * Damage, links and stale logs are planted while the store is closed, because the next call is the
 * one that opens the file and meets them. Expectations then cover three things together: the
 * values returned, the errors logged, and the bytes and names left in the folder.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "tests/engine/store/FaultyDisk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing file shows up in the
// comparison and not here.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are in place for the next call.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Every file in folder with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    // Two snapshots are equal only if both the names and the bytes match, whatever order the
    // directory is listed in.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadBytes(entry.path());
    }
    return contents;
}

// Runs sql on file through a connection of its own, as another program editing the store would.
void ExecuteDirectly(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ leaves only this function, which is why it returns void; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// How many copies of damaged stores the folder holds, companions aside.
int CopiesSetAside(const fs::path& folder) {
    int copies = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The bool adds 1 for a copy and 0 otherwise. The companions share the copy's prefix, so
        // they are told apart by their suffix.
        copies +=
            name.starts_with("store.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm");
    }
    return copies;
}

std::vector<LogLine> Errors(const LogCapture& capture) {
    std::vector<LogLine> errors;
    for (const LogLine& line : capture.Lines()) {
        if (line.level == LogLevel::Error) {
            errors.push_back(line);
        }
    }
    return errors;
}

// Each test gets its own data folder and starts and ends with the store closed.
class KeyValueStoreTest : public ::testing::Test {
protected:
    // The store is closed before the path changes, since an open session would stay with the
    // folder it was opened in. mkdtemp writes the final name over the X's, so the pattern must be
    // a writable array and not a literal.
    void SetUp() override {
        KeyValueStore::Close();
        char pattern[] = "/tmp/kvstore-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Application::SetPersistentDataPath(folder);
    }

    // The listener outlives Close and may refer to a local variable of the finished test, so it is
    // removed here. The folder goes last, after the store has let go of its files.
    void TearDown() override {
        KeyValueStore::Close();
        KeyValueStore::SetCommitListener(nullptr);
        Application::SetPersistentDataPath({});
        fs::remove_all(folder);
    }

    fs::path folder;
};

TEST_F(KeyValueStoreTest, ValuesOfEachTypeSurviveReopening) {
    // The values include the ends of each range and cases that a conversion could lose: -0.0 and
    // the smallest denormal, a float that looks like an integer, an empty string, and a string
    // with a NUL inside. That last one is built with its length, 3 + 1 + 6 = 10, or it would end
    // at the NUL.
    const std::vector<int> ints = {0, 1, -1, INT_MIN, INT_MAX};
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       3.0f,
                                       1.0f / 3.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min()};
    const std::vector<std::string> strings = {"", "plain", "Привет, мир", std::string("nul\0inside", 10),
                                              std::string(100000, 'x')};
    for (size_t i = 0; i < ints.size(); ++i) {
        KeyValueStore::SetInt("int" + std::to_string(i), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        KeyValueStore::SetFloat("float" + std::to_string(i), floats[i]);
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        KeyValueStore::SetString("string" + std::to_string(i), strings[i]);
    }

    // Reopening makes the reads below come from the file and not from anything kept by the session
    // that wrote it.
    KeyValueStore::Close();

    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(KeyValueStore::GetInt("int" + std::to_string(i), 42), ints[i]);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = KeyValueStore::GetFloat("float" + std::to_string(i), 42.0f);
        // The bits are compared because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(KeyValueStore::GetString("string" + std::to_string(i), "default"), strings[i]);
    }
}

// What each getter returns for "slot" after a Set; the defaults passed are sentinels no Set uses.
struct SlotReading {
    int asInt;
    float asFloat;
    std::string asString;
};

void ExpectSlot(const SlotReading& expected) {
    EXPECT_EQ(KeyValueStore::GetInt("slot", -1), expected.asInt);
    EXPECT_EQ(KeyValueStore::GetFloat("slot", -1.0f), expected.asFloat);
    EXPECT_EQ(KeyValueStore::GetString("slot", "none"), expected.asString);
}

TEST_F(KeyValueStoreTest, SettingAKeyReplacesItsValueAndType) {
    struct Step {
        const char* name;
        std::function<void()> set;
        SlotReading expected;
    };
    // The steps run in order on one key, so each must also wipe the type left by the one before.
    // The last stores 0, which differs from the default -1 and so proves that a zero is found.
    const std::vector<Step> steps = {
        {"int", [] { KeyValueStore::SetInt("slot", 7); }, {7, -1.0f, "none"}},
        {"integral float", [] { KeyValueStore::SetFloat("slot", 2.0f); }, {-1, 2.0f, "none"}},
        {"numeric string", [] { KeyValueStore::SetString("slot", "42"); }, {-1, -1.0f, "42"}},
        {"int again", [] { KeyValueStore::SetInt("slot", 0); }, {0, -1.0f, "none"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.set();
        // Checked twice: in the session that wrote the value, then after a reopening.
        ExpectSlot(step.expected);
        KeyValueStore::Close();
        ExpectSlot(step.expected);
    }
}

TEST_F(KeyValueStoreTest, MissingKeyGivesTheDefaultWithoutLogging) {
    LogCapture capture;
    EXPECT_EQ(KeyValueStore::GetInt("absent", 5), 5);
    EXPECT_EQ(KeyValueStore::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(KeyValueStore::GetString("absent", "fallback"), "fallback");
    EXPECT_FALSE(KeyValueStore::HasKey("absent"));
    // No line of any level is allowed, since asking for a key that was never set is normal use.
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(KeyValueStoreTest, DeletionsAreKeptAcrossReopening) {
    KeyValueStore::SetInt("a", 1);
    KeyValueStore::SetString("b", "two");
    KeyValueStore::SetFloat("c", 3.0f);
    EXPECT_TRUE(KeyValueStore::HasKey("a"));
    EXPECT_TRUE(KeyValueStore::HasKey("b"));
    EXPECT_TRUE(KeyValueStore::HasKey("c"));

    KeyValueStore::DeleteKey("a");
    // Deleting a key that does not exist does nothing and must not disturb the other entries.
    KeyValueStore::DeleteKey("never set");
    KeyValueStore::Close();
    EXPECT_FALSE(KeyValueStore::HasKey("a"));
    EXPECT_EQ(KeyValueStore::GetInt("a", -1), -1);
    EXPECT_TRUE(KeyValueStore::HasKey("b"));

    KeyValueStore::DeleteAll();
    KeyValueStore::Close();
    EXPECT_FALSE(KeyValueStore::HasKey("b"));
    EXPECT_FALSE(KeyValueStore::HasKey("c"));

    // DeleteAll empties the store but leaves it usable: a deleted key can be set again.
    KeyValueStore::SetInt("a", 4);
    EXPECT_EQ(KeyValueStore::GetInt("a"), 4);
}

TEST_F(KeyValueStoreTest, AwkwardKeysAreStoredExactly) {
    // Several keys differ only in ways a careless lookup would miss: "level" and "Level" by case,
    // "a" and "a\0b" by what follows the NUL, and the last by its trailing space. Others carry
    // quotes, SQL text or the LIKE wildcards % and _. The empty key is a key like any other.
    const std::vector<std::string> keys = {
        "прогресс/уровень_3",
        "it's",
        "say \"hi\"",
        "'; DROP TABLE entries; --",
        "100% done",
        "under_score",
        "level",
        "Level",
        "",
        std::string("a\0b", 3),
        "a",
        "trailing space ",
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // The index in the value shows which entry was read, so two keys that fell together would
        // fail the comparison.
        KeyValueStore::SetString(keys[i], "value " + std::to_string(i) + " '%\"");
    }
    KeyValueStore::Close();

    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(KeyValueStore::GetString(keys[i]), "value " + std::to_string(i) + " '%\"") << "key #" << i;
    }
    // The key is data and not SQL: its own entry goes, while "it's" stays, so the table is still
    // there.
    KeyValueStore::DeleteKey("'; DROP TABLE entries; --");
    EXPECT_FALSE(KeyValueStore::HasKey("'; DROP TABLE entries; --"));
    EXPECT_TRUE(KeyValueStore::HasKey("it's"));
}

TEST_F(KeyValueStoreTest, ANumberThatIsNotFiniteIsRefusedAndTheOldValueKept) {
    KeyValueStore::SetFloat("speed", 1.5f);
    for (const float value :
         {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        // A capture for each value makes the count below mean one error for this refusal alone.
        LogCapture capture;
        KeyValueStore::SetFloat("speed", value);
        const std::vector<LogLine> errors = Errors(capture);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find("'speed'"), std::string::npos) << errors[0].message;
        EXPECT_EQ(KeyValueStore::GetFloat("speed"), 1.5f);
    }
}

// The listener runs before the write call returns, once for each write, which is why the count can
// be compared right after it. Refused values and reads leave it alone, Close keeps it, and a null
// listener ends the reports.
TEST_F(KeyValueStoreTest, TheCommitListenerHearsOfEveryCommittedWriteAndOfNoRefusedOne) {
    int commits = 0;
    KeyValueStore::SetCommitListener([&] { ++commits; });
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"SetInt", [] { KeyValueStore::SetInt("score", 3); }},
        {"SetFloat", [] { KeyValueStore::SetFloat("volume", 0.5f); }},
        {"SetString", [] { KeyValueStore::SetString("name", "cloud"); }},
        {"DeleteKey", [] { KeyValueStore::DeleteKey("score"); }},
        {"DeleteAll", [] { KeyValueStore::DeleteAll(); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Comparing with the count just before the call catches both a missing report and a double
        // one.
        const int before = commits;
        write();
        EXPECT_EQ(commits, before + 1);
    }
    KeyValueStore::GetInt("score");
    KeyValueStore::HasKey("name");
    const LogCapture quiet;
    KeyValueStore::SetFloat("volume", std::nanf(""));
    EXPECT_EQ(commits, 5) << "reads and a refused NaN commit nothing";

    KeyValueStore::Close();
    KeyValueStore::SetInt("score", 4);
    EXPECT_EQ(commits, 6) << "closing the store keeps the listener";
    KeyValueStore::SetCommitListener(nullptr);
    KeyValueStore::SetInt("score", 5);
    EXPECT_EQ(commits, 6);
}

TEST_F(KeyValueStoreTest, CloseLetsTheNextCallUseTheCurrentDataFolder) {
    KeyValueStore::SetInt("score", 12);
    KeyValueStore::Close();

    // The path may change only between sessions: Close comes first, and the next call opens the
    // store of the new folder. Going back to the first folder finds its value again, so the two
    // stores do not mix.
    Application::SetPersistentDataPath(folder / "other");
    EXPECT_FALSE(KeyValueStore::HasKey("score"));
    EXPECT_EQ(KeyValueStore::FilePath(), folder / "other" / "store.sqlite");
    KeyValueStore::Close();

    Application::SetPersistentDataPath(folder);
    EXPECT_EQ(KeyValueStore::GetInt("score"), 12);
}

TEST_F(KeyValueStoreTest, WritesSurviveTheProcessBeingKilled) {
    // The store is closed at this point, so the child opens a connection of its own. An SQLite
    // connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore::SetInt("score", 1);
        KeyValueStore::SetInt("score", 2);
        KeyValueStore::SetFloat("volume", 0.7f);
        KeyValueStore::SetString("name", "Пиксель");
        KeyValueStore::SetString("doomed", "x");
        KeyValueStore::DeleteKey("doomed");
        // SIGKILL cannot be caught, so no destructor or Close runs and nothing tidies up the log.
        // The _exit is reached only if raise fails; WIFSIGNALED below is then false and the test
        // stops there.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The values are only in the write-ahead log, so reading them back exercises its recovery.
    EXPECT_GT(fs::file_size(folder / "store.sqlite-wal"), 0u);

    // The later of the two writes to "score" must win, and the deletion of "doomed" must have been
    // kept like any other write.
    EXPECT_EQ(KeyValueStore::GetInt("score"), 2);
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.7f);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Пиксель");
    EXPECT_FALSE(KeyValueStore::HasKey("doomed"));
}

TEST_F(KeyValueStoreTest, UnwritableFolderFallsBackToMemory) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created
    // even by root, who would pass a permission check.
    WriteBytes(folder / "file", "a file, not a folder");
    Application::SetPersistentDataPath(folder / "file" / "data");
    LogCapture capture;

    KeyValueStore::SetInt("score", 4);
    EXPECT_EQ(KeyValueStore::GetInt("score"), 4);
    EXPECT_TRUE(KeyValueStore::HasKey("score"));

    const std::vector<LogLine> errors = Errors(capture);
    // Three calls were made and one error is allowed: the failure is reported when the store falls
    // back, not at each use.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(KeyValueStore::FilePath().string()), std::string::npos)
        << errors[0].message;
}

TEST_F(KeyValueStoreTest, StoredNumberOutOfRangeReadsAsDamaged) {
    const fs::path file = KeyValueStore::FilePath();
    KeyValueStore::SetInt("score", 1);
    KeyValueStore::Close();
    // 1e999 is SQLite's way of writing an infinity, which older builds of the game stored.
    ExecuteDirectly(file, "INSERT INTO entries VALUES ('wide', 4294967297), ('below', -2147483649), "
                          "('huge', 1e300), ('-huge', -1e300), ('infinite', 1e999), ('-infinite', -1e999)");

    struct OutOfRange {
        const char* key;
        bool isInteger;
    };
    for (const OutOfRange& value :
         {OutOfRange{"wide", true}, OutOfRange{"below", true}, OutOfRange{"huge", false},
          OutOfRange{"-huge", false}, OutOfRange{"infinite", false}, OutOfRange{"-infinite", false}}) {
        SCOPED_TRACE(value.key);
        LogCapture capture;
        // The getter of the value's own type reports it; the other one sees another type and stays quiet.
        EXPECT_EQ(KeyValueStore::GetInt(value.key, -7), -7);
        EXPECT_EQ(KeyValueStore::GetFloat(value.key, -7.0f), -7.0f);

        const std::vector<LogLine> errors = Errors(capture);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].message.find("'" + std::string(value.key) + "'"), std::string::npos)
            << errors[0].message;
        EXPECT_NE(errors[0].message.find(file.string()), std::string::npos) << errors[0].message;
        // Reading a value that is out of range does not delete it, and "score" at the end shows
        // that the other entries stay readable.
        EXPECT_TRUE(KeyValueStore::HasKey(value.key));
    }
    EXPECT_EQ(KeyValueStore::GetInt("score"), 1);
}

// A store as a run leaves it: older values checkpointed into the file, the latest only in its -wal.
void MakeStoreWithPendingLog(const fs::path& file) {
    // Close moves these values into the main file, so the file alone says that the score is 5.
    KeyValueStore::SetInt("score", 5);
    KeyValueStore::SetString("name", "Пиксель");
    KeyValueStore::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Closing the last connection normally copies the log into the file and deletes it. With this
    // setting the log stays: the file says 5, its -wal says 8, and only a reader that uses both
    // gets the right score.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(
        sqlite3_exec(db, "INSERT OR REPLACE INTO entries VALUES ('score', 8)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

// A healthy store that cannot be opened in this session.
struct OpenFailureCase {
    const char* name;
    FaultyDisk::Fault fault;
    // Part of SQLite's own error text, which the logged error must contain.
    const char* reason;
};

// GoogleTest finds this by its name and prints the case's name instead of the bytes of the struct.
void PrintTo(const OpenFailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class KeyValueStoreUnopenableTest : public KeyValueStoreTest,
                                    public ::testing::WithParamInterface<OpenFailureCase> {};

// Takes a snapshot of a sound store, runs a session on a failing disk, and then reads the store
// again on the real one. The session must neither change the files nor pass off its in-memory
// values as saved.
TEST_P(KeyValueStoreUnopenableTest, IsLeftAsItWasAndTheSessionRunsInMemory) {
    const fs::path file = KeyValueStore::FilePath();
    MakeStoreWithPendingLog(file);
    const std::map<std::string, std::string> before = FolderContents(folder);
    // The store, its -wal and its -shm. Without the two companions the faults would have nothing
    // to act on.
    ASSERT_EQ(before.size(), 3u);
    {
        // The fault must be in place before the first store call, because that call opens the
        // connection.
        const FaultyDisk disk(GetParam().fault);
        LogCapture capture;

        // Neither 5 nor 8 may show through: the session in memory starts empty and does not offer
        // part of the real store.
        EXPECT_EQ(KeyValueStore::GetInt("score", -1), -1);
        KeyValueStore::SetInt("score", 99);
        KeyValueStore::SetString("session", "only in memory");
        EXPECT_EQ(KeyValueStore::GetInt("score"), 99);
        EXPECT_EQ(KeyValueStore::GetString("session"), "only in memory");

        const std::vector<LogLine> errors = Errors(capture);
        ASSERT_EQ(errors.size(), 1u);
        // The space after the path makes sure the store itself is named, as "store.sqlite-wal"
        // would otherwise match too.
        EXPECT_NE(errors[0].message.find(file.string() + " "), std::string::npos) << errors[0].message;
        EXPECT_NE(errors[0].message.find(GetParam().reason), std::string::npos) << errors[0].message;
        // The connection has to be closed while the faulty disk is still registered, so this comes
        // before the end of the block.
        KeyValueStore::Close();
    }
    // Compared before the store is opened again, because opening it on the real disk may itself
    // change the files.
    EXPECT_EQ(FolderContents(folder), before);

    // 8 comes from the log, so the log was still whole. The missing "session" key shows that
    // nothing from memory was written back.
    EXPECT_EQ(KeyValueStore::GetInt("score"), 8);
    EXPECT_EQ(KeyValueStore::GetString("name"), "Пиксель");
    EXPECT_FALSE(KeyValueStore::HasKey("session"));
}

// The full disk is reported as an I/O error because extending the -shm fails with
// SQLITE_IOERR_SHMSIZE. The last argument makes each case's name part of the test name, so the
// names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    KeyValueStoreFiles, KeyValueStoreUnopenableTest,
    ::testing::Values(OpenFailureCase{"full_disk", FaultyDisk::Fault::Full, "disk I/O error"},
                      OpenFailureCase{"read_only_companions", FaultyDisk::Fault::ReadOnlyCompanions,
                                      "attempt to write a readonly database"}),
    [](const ::testing::TestParamInfo<OpenFailureCase>& info) { return info.param.name; });

// A store file that is already there before the first call.
struct DamageCase {
    const char* name;
    // Runs with the store closed and must leave it closed, since the test's first read has to be
    // the call that opens the damaged file.
    std::function<void(const fs::path& file)> make;
    // Whether a -wal is planted beside the store, to check that it moves together with it.
    bool withWal;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// A sound SQLite database, but with someone else's table in place of the store's, so opening it
// succeeds and only its contents give it away.
void MakeForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void MakeTruncatedStore(const fs::path& file) {
    // The long value makes the file at least 20000 bytes. Half of it still holds SQLite's 100-byte
    // header, so the file looks like a database whose later pages are missing.
    KeyValueStore::SetString("long", std::string(20000, 'x'));
    KeyValueStore::Close();
    fs::resize_file(file, fs::file_size(file) / 2);
}

const std::vector<DamageCase> damageCases = {
    {"garbage", [](const fs::path& file) { WriteBytes(file, std::string(3000, '\x5a') + "not a database"); },
     true},
    {"foreign_database", MakeForeignDatabase, false},
    {"truncated_store", MakeTruncatedStore, false},
};

class KeyValueStoreDamagedTest : public KeyValueStoreTest,
                                 public ::testing::WithParamInterface<DamageCase> {};

// The first read must move the damaged file aside unchanged, with its log, and answer from a new
// empty store. One error tells the player both where the store was and where the copy is.
TEST_P(KeyValueStoreDamagedTest, IsMovedAsideAndAFreshStoreStarts) {
    const fs::path file = KeyValueStore::FilePath();
    const fs::path wal = file.string() + "-wal";
    GetParam().make(file);
    if (GetParam().withWal) {
        WriteBytes(wal, "stale log");
    }
    // Read before the first store call, which moves the file away.
    const std::string original = ReadBytes(file);
    LogCapture capture;

    EXPECT_EQ(KeyValueStore::GetInt("score", 3), 3);

    std::vector<fs::path> moved;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            moved.push_back(entry.path());
        }
    }
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    if (GetParam().withWal) {
        // SQLite finds a log by its database's name, so the copy's log must carry the copy's new
        // name to stay usable with it.
        EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), "stale log");
    }

    const std::vector<LogLine> errors = Errors(capture);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(file.string() + " "), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find(moved[0].string()), std::string::npos) << errors[0].message;

    // The fresh store must work as a saved one: the value survives a reopening, and the error
    // count is still 1, so the new file was not taken for damaged in its turn.
    KeyValueStore::SetInt("score", 9);
    KeyValueStore::Close();
    EXPECT_EQ(KeyValueStore::GetInt("score"), 9);
    EXPECT_EQ(Errors(capture).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(KeyValueStoreFiles, KeyValueStoreDamagedTest, ::testing::ValuesIn(damageCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A symbolic link planted where one of the store's files goes is never followed: the session runs in
// memory with one error naming the link, and what the link points at is neither written nor created.
TEST_F(KeyValueStoreTest, ALinkInPlaceOfTheStoreOrACompanionIsNeverFollowed) {
    struct Case {
        const char* name;
        // If set, the link's target does not exist, and following the link would create it.
        bool dangling;
        // The companions belong to a store in WAL mode; the journal to a first start, which creates the table
        // in rollback mode.
        bool withStore;
        // SQLite takes a journal beside an empty store for a stale one and deletes it, the link and not what
        // it points at, then goes on.
        bool refused;
    };
    // The journal is the one name whose two cases differ: a link to a real file ends in a normal
    // session without errors, while a dangling one is refused.
    const Case cases[] = {
        {"store.sqlite", false, false, true},          {"store.sqlite", true, false, true},
        {"store.sqlite-wal", false, true, true},       {"store.sqlite-wal", true, true, true},
        {"store.sqlite-shm", false, true, true},       {"store.sqlite-shm", true, true, true},
        {"store.sqlite-journal", false, false, false}, {"store.sqlite-journal", true, false, true},
    };
    // The links' targets live apart from the data folders, so one snapshot of this folder shows
    // both a changed target and a newly created one.
    const fs::path outside = folder / "outside";
    fs::create_directory(outside);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.dangling ? ", dangling" : ""));
        // Every case has a folder of its own, and its target takes the folder's name, so no case
        // meets the files of another.
        const fs::path data = folder / (std::string(c.name) + (c.dangling ? "-dangling" : "-to-a-file"));
        fs::create_directory(data);
        Application::SetPersistentDataPath(data);
        if (c.withStore) {
            KeyValueStore::SetInt("score", 5);
            // This ends the session before the link goes in. It must also leave no -wal or -shm
            // behind, or create_symlink would throw because the name is taken.
            KeyValueStore::Close();
        }
        const fs::path target = outside / data.filename();
        if (!c.dangling) {
            WriteBytes(target, "a file of the player's");
        }
        fs::create_symlink(target, data / c.name);
        const std::map<std::string, std::string> before = FolderContents(outside);
        LogCapture capture;

        KeyValueStore::SetInt("score", 99);
        // The value must be readable in this session whether it went to memory or to the file.
        EXPECT_EQ(KeyValueStore::GetInt("score"), 99);
        KeyValueStore::Close();

        EXPECT_EQ(FolderContents(outside), before);
        // A refused link is not a damaged store, so nothing may be moved aside.
        EXPECT_EQ(CopiesSetAside(data), 0);
        const std::vector<LogLine> errors = Errors(capture);
        if (!c.refused) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        // The message names the store even when the link is at a companion's place; the next check
        // looks for the link itself.
        EXPECT_NE(errors[0].message.find("cannot use " + (data / "store.sqlite").string() + " "),
                  std::string::npos)
            << errors[0].message;
        EXPECT_NE(errors[0].message.find((data / c.name).string() + " is a symbolic link"), std::string::npos)
            << errors[0].message;
        // The refusal leaves the link where it was and does not delete or replace it.
        EXPECT_TRUE(fs::is_symlink(data / c.name));
    }
}

// Players keep their data folder elsewhere through a link; the link above the store's own name is followed.
TEST_F(KeyValueStoreTest, AStoreInALinkedDataFolderIsUsedAsAnyOther) {
    fs::create_directory(folder / "elsewhere");
    fs::create_directory_symlink(folder / "elsewhere", folder / "linked");
    Application::SetPersistentDataPath(folder / "linked");
    LogCapture capture;
    KeyValueStore::SetInt("score", 3);
    KeyValueStore::Close();
    EXPECT_EQ(KeyValueStore::GetInt("score"), 3);
    // Looked up by the real folder's path, so the store really went through the link and the
    // session did not just run in memory.
    EXPECT_TRUE(fs::is_regular_file(folder / "elsewhere" / "store.sqlite"));
    EXPECT_TRUE(Errors(capture).empty());
}

// The data folder deleted while the game runs: the first write after it says so, naming the file, and the
// session goes on keeping what it is given.
TEST_F(KeyValueStoreTest, AStoreDeletedWhileInUseIsReportedOnceAndTheSessionKeepsItsValues) {
    // Removing the folder unlinks the files while the store still holds them open. POSIX allows
    // this and SQLite's writes could go on without complaint, so the loss has to be noticed by the
    // store.
    const fs::path file = KeyValueStore::FilePath();
    KeyValueStore::SetInt("score", 1);
    KeyValueStore::SetString("name", "cloud");
    fs::remove_all(folder);
    LogCapture capture;

    // Four writes of different kinds follow, and together they may log one error, so a game that
    // saves often does not flood the log.
    KeyValueStore::SetInt("score", 2);
    KeyValueStore::SetFloat("volume", 0.5f);
    KeyValueStore::DeleteKey("name");
    KeyValueStore::SetInt("score", 3);

    EXPECT_EQ(KeyValueStore::GetInt("score"), 3);
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.5f);
    EXPECT_FALSE(KeyValueStore::HasKey("name"));
    const std::vector<LogLine> errors = Errors(capture);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(file.string() + " "), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].message.find("is gone"), std::string::npos) << errors[0].message;
}

// Copies of damaged stores, as earlier starts left them: the first may hold the only real progress and the
// last is the latest, so those two stay and the ones between go, with their companions. Files that are
// not such copies (a link among them, a name of the player's) are left alone.
TEST_F(KeyValueStoreTest, OfTheDamagedCopiesOnlyTheOldestAndTheNewestAreKept) {
    const std::string prefix = "store.sqlite.damaged-";
    // The -2 and -10 are copies made within the same second; as plain text -10 would sort before
    // -2. All of those from 2021 lie between the oldest and the newest, and so does the one from
    // 2022 once this start adds its own copy.
    for (const char* stamp : {"20200101T000000Z", "20210101T000000Z", "20210101T000000Z-2",
                              "20210101T000000Z-10", "20220101T000000Z"}) {
        WriteBytes(folder / (prefix + stamp), stamp);
        WriteBytes(folder / (prefix + stamp + "-wal"), "log");
    }
    WriteBytes(folder / (prefix + "notes.txt"), "the player's");
    fs::create_directory(folder / "outside");
    WriteBytes(folder / "outside" / "kept", "the player's");
    // Its name fits the pattern of a copy, but it is a link. It must neither be removed nor count
    // as one of the two copies to keep.
    fs::create_symlink(folder / "outside" / "kept", folder / (prefix + "20230101T000000Z"));
    WriteBytes(KeyValueStore::FilePath(), std::string(3000, 'Z'));
    const LogCapture quiet;

    // This one read opens the store, finds the damage, sets the file aside and thins out the older
    // copies.
    EXPECT_EQ(KeyValueStore::GetInt("score", 3), 3);

    // Taking the path also clears it, so the second call below has nothing to give.
    const std::optional<fs::path> setAside = KeyValueStore::TakeSetAsideCopy();
    ASSERT_TRUE(setAside);
    EXPECT_EQ(ReadBytes(*setAside), std::string(3000, 'Z'));
    EXPECT_FALSE(KeyValueStore::TakeSetAsideCopy()) << "reported once";
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (const std::string name = entry.path().filename().string(); name.starts_with(prefix)) {
            left.push_back(name);
        }
    }
    std::sort(left.begin(), left.end());
    // The new copy's name is known only at run time, so it is taken from the report and the
    // expected list is sorted afterwards.
    const std::string newest = setAside->filename().string();
    std::vector<std::string> expected{prefix + "20200101T000000Z", prefix + "20200101T000000Z-wal",
                                      prefix + "20230101T000000Z", prefix + "notes.txt", newest};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    // The link's target must be intact too, since a removal that followed the link would have hit
    // the player's file.
    EXPECT_EQ(ReadBytes(folder / "outside" / "kept"), "the player's");
}

// Nothing is reported when nothing was set aside, and a report not taken goes with the store's close.
TEST_F(KeyValueStoreTest, ASetAsideCopyIsReportedOnlyInTheSessionThatMadeIt) {
    EXPECT_FALSE(KeyValueStore::TakeSetAsideCopy());
    KeyValueStore::Close();
    WriteBytes(KeyValueStore::FilePath(), std::string(3000, 'Z'));
    const LogCapture quiet;
    // Any call opens the store, even a lookup, and this one sets the damaged file aside. Close
    // then drops the report that nobody took, so it cannot turn up in a later session.
    KeyValueStore::HasKey("score");
    KeyValueStore::Close();
    EXPECT_FALSE(KeyValueStore::TakeSetAsideCopy());
}

} // namespace
} // namespace engine
