// The game binary on a data folder whose store is damaged or cannot be written: it runs on (here 30 frames
// of a gallery picture opened at once, which writes to the store) and exits normally, with one error from
// the store naming the file and the reason. A damaged store is moved aside and a fresh one takes the run's
// writes; a readable store is never moved aside or changed. Under root the game runs without the
// capabilities that override file permissions, so the permission cases bite wherever the test runs.
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/GalleryPosition.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/StoreFile.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using reliability::ChildProcess;
using reliability::RunsAsRoot;

// A store a player's earlier runs left: its values checkpointed into the file, with a long text so that
// it spans several pages.
void MakeStore(const fs::path& folder) {
    engine::Application::SetPersistentDataPath(folder);
    engine::KeyValueStore::SetInt("pc_StartPrivacyPolicy", 1);
    engine::KeyValueStore::SetInt("pc_LevelCompleted", 7);
    engine::KeyValueStore::SetString("notes", std::string(20000, 'n'));
    engine::KeyValueStore::Close();
    engine::Application::SetPersistentDataPath({});
}

// As MakeStore, with the latest value only in the -wal beside it, as a run killed before its close leaves it.
void MakeStoreWithPendingLog(const fs::path& folder) {
    MakeStore(folder);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO entries VALUES ('pc_LevelCompleted', 8)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

void MakeForeignDatabase(const fs::path& folder) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('x')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// Clears the write bits of what the child may not write, and sets them again at the end so the folder can
// be removed. The child obeys them even under root (ChildOptions::obeyFilePermissions).
class ReadOnly {
public:
    ReadOnly(const fs::path& folder, const std::vector<const char*>& names) {
        for (const char* name : names) {
            paths.push_back((folder / name).lexically_normal());
            fs::permissions(paths.back(), WriteBits, fs::perm_options::remove);
        }
    }
    ~ReadOnly() {
        for (const fs::path& path : paths) {
            fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        }
    }
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;

private:
    static constexpr fs::perms WriteBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::vector<fs::path> paths;
};

// A store whose pending -wal and its -shm a run as another user left behind: under root they go to the user
// nobody, and for anyone they are read-only to the game.
void MakeStoreWithCompanionsOfAnotherUser(const fs::path& folder) {
    MakeStoreWithPendingLog(folder);
    if (RunsAsRoot()) {
        for (const char* companion : {"store.sqlite-wal", "store.sqlite-shm"}) {
            ASSERT_EQ(::chown((folder / companion).c_str(), 65534, 65534), 0) << companion;
        }
    }
}

struct StorageCase {
    const char* name;
    // Lays out the data folder.
    std::function<void(const fs::path& folder)> make;
    // What the game may then not write, relative to the data folder ("." for the folder itself).
    std::vector<const char*> readOnly;
    // Moved aside and replaced with a fresh store, rather than left as it is while the run keeps its values
    // in memory.
    bool damaged;
    // In the store's error.
    const char* reason;
    // The file-size limit of a full disk.
    std::optional<rlim_t> fileSizeLimit;
};

void PrintTo(const StorageCase& storage, std::ostream* out) {
    *out << storage.name;
}

const StorageCase storageCases[] = {
    {"garbage",
     [](const fs::path& folder) { std::ofstream(folder / "store.sqlite") << std::string(3000, 'Z'); },
     {},
     true,
     "file is not a database",
     std::nullopt},
    {"truncated",
     [](const fs::path& folder) {
         MakeStore(folder);
         fs::resize_file(folder / "store.sqlite", fs::file_size(folder / "store.sqlite") / 2);
     },
     {},
     true,
     "database disk image is malformed",
     std::nullopt},
    {"foreign_database", MakeForeignDatabase, {}, true, "not a key-value store", std::nullopt},
    {"folder_in_its_place",
     [](const fs::path& folder) { fs::create_directory(folder / "store.sqlite"); },
     {},
     false,
     "unable to open database file",
     std::nullopt},
    {"read_only_file",
     MakeStore,
     {"store.sqlite"},
     false,
     "attempt to write a readonly database",
     std::nullopt},
    {"read_only_folder",
     MakeStore,
     {"store.sqlite", "."},
     false,
     "attempt to write a readonly database",
     std::nullopt},
    {"companions_of_another_user",
     MakeStoreWithCompanionsOfAnotherUser,
     {"store.sqlite-wal", "store.sqlite-shm"},
     false,
     "attempt to write a readonly database",
     std::nullopt},
    {"full_disk_on_a_first_start", [](const fs::path&) {}, {}, false, "disk I/O error", 0},
    {"full_disk_with_a_store", MakeStore, {}, false, "disk I/O error", 0},
};

// The store's own files in the folder with their bytes.
std::map<std::string, std::string> StoreFiles(const fs::path& folder) {
    std::map<std::string, std::string> files = reliability::FolderContents(folder);
    std::erase_if(files, [](const auto& file) { return !file.first.starts_with("store.sqlite"); });
    return files;
}

class StorageFault : public ::testing::TestWithParam<StorageCase> {};

TEST_P(StorageFault, TheGameRunsOnWithOneStoreErrorAndNeverChangesAReadableStore) {
    testing_support::TempFolder root;
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    GetParam().make(data);
    const ReadOnly readOnly(data, GetParam().readOnly);
    const std::map<std::string, std::string> before = StoreFiles(data);

    reliability::ChildOptions options;
    options.arguments = {PIXEL_CLOUD_BINARY, "--picture",  "gallery:0", "--frames", "30",
                         "--data-dir",       data.string()};
    options.fileSizeLimit = GetParam().fileSizeLimit;
    options.obeyFilePermissions = true;
    ChildProcess game(options);
    const int status = game.Wait();
    const std::string& log = game.standardError();
    ASSERT_EQ(reliability::ExitCode(status), 0) << log;

    const fs::path file = data / "store.sqlite";
    const std::vector<std::string> storeLines =
        reliability::LinesStartingWith(log, "[error] KeyValueStore: ");
    ASSERT_EQ(storeLines.size(), 1u) << log;
    EXPECT_NE(storeLines[0].find(file.string() + " "), std::string::npos) << storeLines[0];
    EXPECT_NE(storeLines[0].find(GetParam().reason), std::string::npos) << storeLines[0];

    const std::vector<std::string> aside = reliability::MovedAside(data);
    if (GetParam().damaged) {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(reliability::FolderContents(data).at(aside[0]), before.at("store.sqlite"));
        EXPECT_NE(storeLines[0].find(aside[0]), std::string::npos) << storeLines[0];
        const reliability::StoreFile fresh = reliability::StoreFile::Read(file);
        EXPECT_EQ(fresh.integrity, "ok");
        EXPECT_EQ(fresh.entries.count("NumFinished"), 1u) << "the run's writes go to the fresh store";
        return;
    }
    EXPECT_EQ(aside, std::vector<std::string>{});
    std::map<std::string, std::string> after = StoreFiles(data);
    // A full disk may leave empty files where there were none; nothing that was there changes.
    std::erase_if(after,
                  [&](const auto& file) { return !before.contains(file.first) && file.second.empty(); });
    EXPECT_EQ(after, before);

    if (GetParam().fileSizeLimit) {
        // With space again, the next start takes what the store held, without an error.
        options.fileSizeLimit.reset();
        ChildProcess next(options);
        ASSERT_EQ(reliability::ExitCode(next.Wait()), 0) << next.standardError();
        EXPECT_EQ(reliability::LinesStartingWith(next.standardError(), "[error]"),
                  std::vector<std::string>{});
        const reliability::StoreFile store = reliability::StoreFile::Read(file);
        EXPECT_EQ(store.integrity, "ok");
        EXPECT_EQ(store.entries.count("NumFinished"), 1u);
        if (before.contains("store.sqlite")) {
            EXPECT_EQ(store.entries.at("pc_LevelCompleted"), "7");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DataFolders, StorageFault, ::testing::ValuesIn(storageCases),
                         [](const ::testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

} // namespace

// The lock that keeps a second game off a data folder holds on a folder the player cannot write too.
TEST(ReadOnlyDataFolder, StillKeepsASecondGameAway) {
    testing_support::TempFolder root;
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path data = root.path() / "data";
    fs::create_directory(data);
    MakeStore(data);
    const ReadOnly readOnly(data, {"store.sqlite", "."});
    reliability::ChildOptions options;
    options.arguments = {PIXEL_CLOUD_BINARY, "--picture", "gallery:0", "--data-dir", data.string()};
    options.obeyFilePermissions = true;
    ChildProcess first(options);
    ASSERT_TRUE(first.WaitForError("Analytics: design event FirstTry\n")) << first.standardError();

    ChildProcess second(options);
    EXPECT_EQ(reliability::ExitCode(second.Wait()), 1) << second.standardError();
    EXPECT_NE(second.standardError().find("the game is already running with that folder"), std::string::npos)
        << second.standardError();
    first.Signal(SIGTERM);
    EXPECT_EQ(reliability::ExitCode(first.Wait()), 128 + SIGTERM) << first.standardError();
}

// A gallery position that is not a finite number, as older builds could store, is damaged: the gallery
// starts at its top with one error naming the key, rather than scrolled to infinity and showing no cell.
TEST(DamagedValue, AnInfiniteGalleryPositionStartsTheGalleryAtItsTop) {
    testing_support::TempFolder data;
    MakeStore(data.path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.path() / "store.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO entries VALUES ('pc_PositionGallery', 1e999)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    testing_support::MainSceneRun game(data.path());
    const auto* position = engine::FindFirstObjectByType<game::GalleryPosition>();
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y,
              game::SaveKeys::PositionGallery.defaultValue());
    std::vector<std::string> errors;
    for (const engine::LogLine& line : game.run.log().Lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.message);
        }
    }
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("damaged value under 'pc_PositionGallery'"), std::string::npos) << errors[0];
}
