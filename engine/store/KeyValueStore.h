#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The persistent key-value store: one key space of typed slots (integer, float, string) kept in
// store.sqlite inside Application::persistentDataPath().
//
// - Setting a key replaces both its value and its type. A Get for a missing key, or for a key that holds
//   another type, returns the default and logs nothing.
// - Keys and strings are arbitrary bytes (UTF-8 in practice), compared exactly. Floats read back bit for bit;
//   NaN cannot be stored (the Set is refused with an error and the key keeps its value).
// - Every Set, DeleteKey and DeleteAll is committed before it returns, so a process killed afterwards loses
//   nothing already written.
// - The file is opened on first use. A file that cannot be used as a store (not a database, damaged, another
//   schema) is renamed to store.sqlite.damaged-<UTC time>, together with its -wal/-shm companions; one error
//   names both paths and a fresh store starts. If no store file can be created at all, an error names the
//   path and the session runs on an in-memory store.
// - A failed read or write is logged with the file's path; reads then return the default.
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

    // Closes the connection; the next call opens the file in the then-current data folder.
    static void Close();

    // Application::persistentDataPath() / "store.sqlite".
    static std::filesystem::path FilePath();
};

} // namespace engine
