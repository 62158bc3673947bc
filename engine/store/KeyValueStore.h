#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// The persistent key-value store: one key space of typed slots (integer, float, string) kept in
// store.sqlite inside Application::persistentDataPath().
//
// - Setting a key replaces both its value and its type. A Get for a missing key, or for a key that holds
//   another type, returns the default and logs nothing.
// - Keys and strings are arbitrary bytes (UTF-8 in practice), compared exactly. Floats read back bit for bit,
//   infinities included; NaN cannot be stored (the Set is refused with an error and the key keeps its value).
// - A stored number its getter's type cannot hold (an integer outside int, a finite REAL beyond the float
//   range) was not written by a Set and is read as damaged: the Get returns the default and logs one error
//   naming the key and the file, never a narrowed number. The value itself stays stored.
// - Every Set, DeleteKey and DeleteAll is committed before it returns, so a process killed afterwards loses
//   nothing already written.
// - The file is opened on first use. Only a file that is damaged (not a database, corrupt or failing the
//   integrity check, another schema) is renamed to store.sqlite.damaged-<UTC time>, together with its
//   -wal/-shm companions; one error names both paths and a fresh store starts.
// - Any other failure to open the file (a full or failing disk, a read-only file or companion, no
//   permission, held by another process, no store file can be created) leaves the file and its companions
//   where they are and writes nothing to them: one error names the path and the reason, and the session runs
//   on an in-memory store. A readable store is never moved aside or changed.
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

    // Replaces the commit listener; an empty function removes it. Closing the store keeps it.
    static void SetCommitListener(std::function<void()> listener);

    // Closes the connection; the next call opens the file in the then-current data folder.
    static void Close();

    // Application::persistentDataPath() / "store.sqlite".
    static std::filesystem::path FilePath();
};

} // namespace engine
