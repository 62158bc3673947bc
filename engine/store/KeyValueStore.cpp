#include "engine/store/KeyValueStore.h"

#include "engine/core/NumberFormat.h"
#include "engine/core/StaticReset.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* kFileName = "store.sqlite";
// A damaged file is moved to its name with this and a UTC time after it.
constexpr const char* kAsideInfix = ".damaged-";
constexpr const char* kMovedCompanions[] = {"-wal", "-shm"};
constexpr int kSchemaVersion = 1;

// STRICT with an ANY column keeps every value exactly as bound, so a value's storage class is its slot type
// and a float's REAL is never turned into an integer. Compared verbatim with sqlite_schema to recognise our
// file.
constexpr const char* kCreateTable =
    "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";

// A second instance of the game may hold the write lock for a moment.
constexpr int kBusyTimeoutMs = 1000;

// Why a store could not be set up. Thrown and caught inside this file only.
struct StoreFailure {
    int code;
    std::string message;
};

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// An open store and the statements every call reuses. db is declared first so the statements are finalized
// before it closes.
struct Connection {
    std::string name;
    // Set by a failed write and cleared by the next one that succeeds.
    bool writesFailing = false;
    // The file was found deleted or moved away while the store used it; reported once.
    bool fileGone = false;
    Database db;
    Statement select;
    Statement upsert;
    Statement remove;
    Statement removeAll;
};

std::unique_ptr<Connection> current;
std::function<void()> commitListener;
// The copy a damaged file was moved to since the store was opened, until the game takes it.
std::optional<std::filesystem::path> setAsideCopy;

// The run's store is closed with the run; the next opens its own in its own data folder.
const StaticReset reset(StaticReset::Stage::Clients, [] {
    current.reset();
    commitListener = nullptr;
    setAsideCopy.reset();
});

// Resets a cached statement when a call is done with it: no read transaction stays open and no binding
// outlives the caller's strings (keys and values are bound without copying).
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

[[noreturn]] void Fail(sqlite3* db, int code) {
    throw StoreFailure{code, sqlite3_errmsg(db)};
}

void Execute(sqlite3* db, const char* sql) {
    if (const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK) {
        Fail(db, code);
    }
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        code != SQLITE_OK) {
        Fail(db, code);
    }
    return Statement(statement);
}

// The first column of the first row of a one-off query; empty when there is no row.
std::string QueryText(sqlite3* db, const char* sql) {
    const Statement statement = Prepare(db, sql);
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_DONE) {
        return {};
    }
    if (code != SQLITE_ROW) {
        Fail(db, code);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? text : "";
}

void CheckIntact(sqlite3* db) {
    // The store is small, so a full check on open is cheap and catches damage before any value is trusted.
    if (const std::string result = QueryText(db, "PRAGMA quick_check"); result != "ok") {
        throw StoreFailure{SQLITE_CORRUPT, "damaged: " + result};
    }
}

// Creates the table in an empty file; accepts a file that already has it; rejects any other database as not
// a store of ours (SQLITE_NOTADB), which counts as damage.
void EnsureSchema(sqlite3* db) {
    const std::string version = QueryText(db, "PRAGMA user_version");
    const std::string objects = QueryText(db, "SELECT count(*) FROM sqlite_schema");
    if (version == "0" && objects == "0") {
        Execute(db, kCreateTable);
        Execute(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
        return;
    }
    const std::string table =
        QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
    if (version != std::to_string(kSchemaVersion) || table != kCreateTable) {
        throw StoreFailure{SQLITE_NOTADB, "not a key-value store (schema version " + version + ")"};
    }
}

Database OpenDatabase(const std::string& location) {
    sqlite3* raw = nullptr;
    // NOFOLLOW refuses a symbolic link in the file's name and in those of its -wal, -shm and -journal, so
    // no write of the store goes through a link planted there.
    const int code = sqlite3_open_v2(
        location.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database db(raw);
    if (code != SQLITE_OK) {
        throw StoreFailure{code, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code)};
    }
    // SQLite opens a file it may not write read-only without saying so; with writable companions beside
    // it, the store would then open and fail every Set.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        throw StoreFailure{SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY)};
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Until the file is known to be a store, closing must not checkpoint into it or delete its -wal: a file
    // that turns out damaged is moved aside exactly as it was found.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

// Opens the store at location (a file path or ":memory:") and prepares its statements. The file is validated
// inside one write transaction before anything is written, so a foreign or damaged file is left as it was.
std::unique_ptr<Connection> OpenConnection(const std::string& location, const std::string& name) {
    Database db = OpenDatabase(location);
    sqlite3* raw = db.get();
    Execute(raw, "BEGIN IMMEDIATE");
    CheckIntact(raw);
    EnsureSchema(raw);
    Execute(raw, "COMMIT");
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // In WAL mode a commit has been written to the -wal file when the statement returns, so it survives the
    // process being killed; synchronous=NORMAL only risks the last commits on an OS crash or power loss,
    // which we accept for a game's progress in exchange for no fsync per Set.
    Execute(raw, "PRAGMA journal_mode = WAL");
    Execute(raw, "PRAGMA synchronous = NORMAL");

    auto connection = std::make_unique<Connection>();
    connection->name = name;
    connection->select = Prepare(raw, "SELECT value FROM entries WHERE key = ?1");
    connection->upsert = Prepare(raw, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
    connection->remove = Prepare(raw, "DELETE FROM entries WHERE key = ?1");
    connection->removeAll = Prepare(raw, "DELETE FROM entries");
    connection->db = std::move(db);
    return connection;
}

std::unique_ptr<Connection> OpenInMemory(const std::filesystem::path& file) {
    try {
        return OpenConnection(":memory:", "the in-memory store for " + file.string());
    } catch (const StoreFailure& failure) {
        throw std::runtime_error("KeyValueStore: cannot open an in-memory store: " + failure.message);
    }
}

std::unique_ptr<Connection> FallBackToMemory(const std::filesystem::path& file, const std::string& reason) {
    Log::Error("KeyValueStore: cannot use " + file.string() + " (" + reason +
               "); values are kept in memory for this session");
    return OpenInMemory(file);
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name nothing holds, not even a link (which the rename would replace).
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + kAsideInfix + UtcStamp();
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Renames the file and then its companions (a link among them as the link itself); a companion left behind
// could be replayed into the fresh store, so failing to move one fails the whole move.
bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::error_code& error) {
    std::filesystem::rename(file, aside, error);
    for (const char* suffix : kMovedCompanions) {
        const std::filesystem::path companion = file.string() + suffix;
        if (!error && Exists(companion)) {
            std::filesystem::rename(companion, aside.string() + suffix, error);
        }
    }
    return !error;
}

// Where a copy's name (what follows the infix) puts it among the others: its UTC time, then the number
// AsideName gave it (1 for none). None for a name AsideName does not make, a companion's among them.
// Read by hand: std::regex would be the largest part of the page's module for this one name.
std::optional<std::pair<std::string, int>> CopyOrder(const std::string& suffix) {
    const auto digits = [&suffix](std::size_t from, std::size_t count) {
        return from + count <= suffix.size() &&
               std::all_of(suffix.begin() + static_cast<std::ptrdiff_t>(from),
                           suffix.begin() + static_cast<std::ptrdiff_t>(from + count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // "20270103T041924Z", then "-N" with 1 to 6 digits or nothing.
    constexpr std::size_t TimeLength = 16;
    if (!digits(0, 8) || suffix.size() < TimeLength || suffix[8] != 'T' || !digits(9, 6) ||
        suffix[15] != 'Z') {
        return std::nullopt;
    }
    const std::string time = suffix.substr(0, TimeLength);
    if (suffix.size() == TimeLength) {
        return std::pair{time, 1};
    }
    const std::size_t numberLength = suffix.size() - TimeLength - 1;
    if (suffix[TimeLength] != '-' || numberLength < 1 || numberLength > 6 ||
        !digits(TimeLength + 1, numberLength)) {
        return std::nullopt;
    }
    return std::pair{time, std::stoi(suffix.substr(TimeLength + 1))};
}

// Every damaged start leaves a copy. The oldest may hold the only real progress and the newest is this
// start's, so those two stay and the ones between go, with their companions. Files under such names that
// AsideName did not make (a link, a name the player gave) are not the store's and stay.
void RemoveCopiesBetween(const std::filesystem::path& file, const std::filesystem::path& newest) {
    const std::string prefix = file.filename().string() + kAsideInfix;
    std::vector<std::pair<std::pair<std::string, int>, std::filesystem::path>> copies;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !std::filesystem::is_regular_file(entry.symlink_status(error))) {
            continue;
        }
        if (const auto order = CopyOrder(name.substr(prefix.size()))) {
            copies.emplace_back(*order, entry.path());
        }
    }
    if (copies.empty()) {
        return;
    }
    const auto oldest = std::min_element(copies.begin(), copies.end());
    for (auto copy = copies.begin(); copy != copies.end(); ++copy) {
        if (copy == oldest || copy->second.filename() == newest.filename()) {
            continue;
        }
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const std::filesystem::path path = copy->second.string() + suffix;
            if (Exists(path) && !std::filesystem::remove(path, error)) {
                Log::Warning("KeyValueStore: cannot remove the old copy " + path.string() + " (" +
                             error.message() + ")");
            }
        }
    }
}

// SQLite says only that a file cannot be opened when its name, or a companion's, is a symbolic link.
std::string ReasonFor(const std::filesystem::path& file, const StoreFailure& failure) {
    if ((failure.code & 0xff) == SQLITE_CANTOPEN) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const std::filesystem::path path = file.string() + suffix;
            std::error_code error;
            if (std::filesystem::is_symlink(path, error)) {
                return path.string() + " is a symbolic link";
            }
        }
    }
    return failure.message;
}

// SQLite's NOFOLLOW refuses a link anywhere in the path, but the data folder and the folders above it may
// be links (players keep their data elsewhere that way), so the store is opened under the folder's real
// path, where only a link in the file's own name, or a companion's, is refused.
std::string Location(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), error);
    return error ? file.string() : (folder / file.filename()).string();
}

std::unique_ptr<Connection> ReplaceDamaged(const std::filesystem::path& file, const StoreFailure& failure) {
    const std::filesystem::path aside = AsideName(file);
    if (std::error_code error; !MoveAside(file, aside, error)) {
        Log::Error("KeyValueStore: " + file.string() + " is not a usable store (" + failure.message +
                   ") and could not be moved to " + aside.string() + " (" + error.message() +
                   "); values are kept in memory for this session");
        return OpenInMemory(file);
    }
    Log::Error("KeyValueStore: " + file.string() + " is not a usable store (" + failure.message +
               "); moved it to " + aside.string() + " and started a fresh store");
    setAsideCopy = aside;
    RemoveCopiesBetween(file, aside);
    try {
        return OpenConnection(Location(file), file.string());
    } catch (const StoreFailure& again) {
        return FallBackToMemory(file, ReasonFor(file, again));
    }
}

// Only a file that is damaged or not ours is moved aside. Any other failure (a full or failing disk, a
// read-only file or companion, no permission, another process holding it) says nothing about the values in
// it, so the file stays for a later session.
bool IsDamaged(const StoreFailure& failure) {
    const int primaryCode = failure.code & 0xff;
    return primaryCode == SQLITE_CORRUPT || primaryCode == SQLITE_NOTADB;
}

std::unique_ptr<Connection> OpenStore() {
    const std::filesystem::path file = KeyValueStore::FilePath();
    std::error_code error;
    const bool existed = std::filesystem::exists(file, error);
    try {
        return OpenConnection(Location(file), file.string());
    } catch (const StoreFailure& failure) {
        if (!existed || !IsDamaged(failure)) {
            return FallBackToMemory(file, ReasonFor(file, failure));
        }
        return ReplaceDamaged(file, failure);
    }
}

Connection& Store() {
    if (!current) {
        current = OpenStore();
    }
    return *current;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void ReportFailure(const Connection& store, const std::string& what) {
    Log::Error("KeyValueStore: cannot " + what + " in " + store.name + ": " + sqlite3_errmsg(store.db.get()));
}

// Steps the cached lookup for key; true when its row is ready to be read.
bool Lookup(const Connection& store, const std::string& key) {
    sqlite3_stmt* statement = store.select.get();
    BindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        ReportFailure(store, "read '" + key + "'");
    }
    return code == SQLITE_ROW;
}

// Hands the value under key to read when it has the wanted storage class, otherwise returns the default.
template <typename T, typename Read>
T Get(const std::string& key, int storageClass, T defaultValue, Read read) {
    const Connection& store = Store();
    sqlite3_stmt* statement = store.select.get();
    const StatementUse use(statement);
    if (!Lookup(store, key) || sqlite3_column_type(statement, 0) != storageClass) {
        return defaultValue;
    }
    return read(store, statement);
}

// No Set writes a number its getter cannot hold, so such a value is damage: reported, never narrowed into a
// wrong number.
void ReportOutOfRange(const Connection& store, const std::string& key, const std::string& value,
                      const char* type) {
    Log::Error("KeyValueStore: damaged value under '" + key + "' in " + store.name + ": " + value +
               " does not fit " + type + "; reading the default");
}

void NotifyCommit() {
    if (commitListener) {
        commitListener();
    }
}

// A store whose file is deleted while it is open (its data folder removed, say) goes on reading and writing
// the open file, which no longer has a name: nothing written reaches a later session. Said once; the
// session keeps its values.
void CheckFileStillThere(Connection& store) {
    int moved = 0;
    if (store.fileGone ||
        sqlite3_file_control(store.db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved) {
        return;
    }
    store.fileGone = true;
    Log::Error("KeyValueStore: " + store.name +
               " is gone (deleted or moved while the game runs); values are kept in memory for this session");
}

// A full or failing disk fails every write until it has room again, so only the first failure of a streak
// is reported: one fault, one error.
void ReportWrite(Connection& store, bool written, const std::string& what) {
    if (written && store.writesFailing) {
        Log::Info("KeyValueStore: writes to " + store.name + " succeed again");
    } else if (!written && !store.writesFailing) {
        Log::Error("KeyValueStore: cannot " + what + " in " + store.name + ": " +
                   sqlite3_errmsg(store.db.get()) +
                   "; further failed writes are not reported until one succeeds");
    }
    store.writesFailing = !written;
    if (written) {
        CheckFileStillThere(store);
        NotifyCommit();
    }
}

// Runs one of the cached write statements with key bound first and bindValue adding the rest.
template <typename BindValue>
void Write(Statement Connection::*which, const char* action, const std::string& key, BindValue bindValue) {
    Connection& store = Store();
    sqlite3_stmt* statement = (store.*which).get();
    const StatementUse use(statement);
    BindText(statement, 1, key);
    bindValue(statement);
    ReportWrite(store, sqlite3_step(statement) == SQLITE_DONE, std::string(action) + " '" + key + "'");
}

} // namespace

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    return Get(key, SQLITE_INTEGER, defaultValue, [&](const Connection& store, sqlite3_stmt* s) {
        const sqlite3_int64 value = sqlite3_column_int64(s, 0);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
            ReportOutOfRange(store, key, std::to_string(value), "an int");
            return defaultValue;
        }
        return static_cast<int>(value);
    });
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, SQLITE_FLOAT, defaultValue, [&](const Connection& store, sqlite3_stmt* s) {
        const double value = sqlite3_column_double(s, 0);
        if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) {
            ReportOutOfRange(store, key, FormatNumber(value), "a finite float");
            return defaultValue;
        }
        return static_cast<float>(value);
    });
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, SQLITE_TEXT, defaultValue, [](const Connection&, sqlite3_stmt* s) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    });
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Write(&Connection::upsert, "write", key, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    // No saved number of the game's is meant to be infinite, and SQLite turns NaN into NULL.
    if (!std::isfinite(value)) {
        Log::Error("KeyValueStore: cannot store " + FormatNumber(value) + " under '" + key + "' in " +
                   FilePath().string() + ": only finite numbers are stored");
        return;
    }
    Write(&Connection::upsert, "write", key, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, value); });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Write(&Connection::upsert, "write", key, [&](sqlite3_stmt* s) { BindText(s, 2, value); });
}

bool KeyValueStore::HasKey(const std::string& key) {
    const Connection& store = Store();
    const StatementUse use(store.select.get());
    return Lookup(store, key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    Write(&Connection::remove, "delete", key, [](sqlite3_stmt*) {});
}

void KeyValueStore::DeleteAll() {
    Connection& store = Store();
    const StatementUse use(store.removeAll.get());
    ReportWrite(store, sqlite3_step(store.removeAll.get()) == SQLITE_DONE, "delete all keys");
}

std::optional<std::filesystem::path> KeyValueStore::TakeSetAsideCopy() {
    Store();
    return std::exchange(setAsideCopy, std::nullopt);
}

void KeyValueStore::SetCommitListener(std::function<void()> listener) {
    commitListener = std::move(listener);
}

void KeyValueStore::Close() {
    current.reset();
    setAsideCopy.reset();
}

std::filesystem::path KeyValueStore::FilePath() {
    return Application::persistentDataPath() / kFileName;
}

} // namespace engine
