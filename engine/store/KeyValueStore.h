#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The persistent key-value store: one key space of typed slots (integer, float, string) kept in
// store.sqlite inside Application::persistentDataPath().
//
// - Setting a key replaces both its value and its type. A Get for a missing key, or for a key that holds
//   another type, returns the default and logs nothing.
// - Keys and strings are arbitrary bytes (UTF-8 in practice), compared exactly. Floats read back bit for bit;
//   a number that is not finite (NaN, an infinity) cannot be stored (the Set is refused with an error and
//   the key keeps its value).
// - A stored number its getter's type cannot hold (an integer outside int, a REAL beyond the float range or
//   not finite, as older builds stored infinities) was not written by a Set and is read as damaged: the Get
//   returns the default and logs one error naming the key and the file, never a narrowed number. The value
//   itself stays stored.
// - Every Set, DeleteKey and DeleteAll is committed before it returns, so a process killed afterwards loses
//   nothing already written.
// - The file is opened on first use. Only a file that is damaged (not a database, corrupt or failing the
//   integrity check, another schema) is renamed to store.sqlite.damaged-<UTC time>, together with its
//   -wal/-shm companions; one error names both paths and a fresh store starts. Of such copies in the folder
//   the oldest (it may hold the only real progress) and the newest stay, and the ones between are removed;
//   TakeSetAsideCopy tells the game once, so that it can tell the player.
// - Any other failure to open the file (a full or failing disk, a read-only file or companion, no
//   permission, held by another process, no store file can be created, a symbolic link in the place of the
//   file or a companion) leaves the file and its companions where they are and writes nothing to them: one
//   error names the path and the reason, and the session runs on an in-memory store. A readable store is
//   never moved aside or changed. No link in the name of the file or of a companion is ever followed; the
//   data folder and the folders above it may be links.
// - A file deleted or moved away while the store has it open (the data folder removed, say) is reported
//   once, at the next write; the session keeps its values, which no later one will find.
// - A failed read or write is logged with the file's path; reads then return the default. While writes go on
//   failing (a full disk) only the first is logged, until one succeeds again.
// - The commit listener, when one is set, is called after every Set, DeleteKey and DeleteAll that was
//   committed, and after no refused or failed one: the browser build copies the file to lasting storage then.
//
// Main thread only: there is no locking, and the connection must not be shared across fork().
class KeyValueStore {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Where a damaged file was moved this session, the first time it is asked; none after that, and none when
    // nothing was moved. Opens the store if it is not open yet. Closing the store forgets a copy not asked
    // for.
    static std::optional<std::filesystem::path> TakeSetAsideCopy();

    // Replaces the commit listener; an empty function removes it. Closing the store keeps it.
    static void SetCommitListener(std::function<void()> listener);

    // Closes the connection; the next call opens the file in the then-current data folder.
    static void Close();

    // Application::persistentDataPath() / "store.sqlite".
    static std::filesystem::path FilePath();
};

} // namespace engine
