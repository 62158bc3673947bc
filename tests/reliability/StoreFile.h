#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace reliability {

// A store file as the next start of the game finds it, read through SQLite directly rather than the
// engine's store, so the test does not trust the code it checks.
struct StoreFile {
    // Opens the file (recovering its write-ahead log, as any next open does), runs SQLite's integrity check
    // and reads every entry; the integrity check's answer is "ok" for a sound file.
    static StoreFile Read(const std::filesystem::path& file);

    std::string integrity;
    // Every entry's value as SQLite's text of it.
    std::map<std::string, std::string> entries;
};

// The files in the folder with their bytes, for showing that a probe left them alone.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder);

// The names of the store files moved aside in the folder ("store.sqlite.damaged-..."), without their
// companions.
std::vector<std::string> MovedAside(const std::filesystem::path& folder);

} // namespace reliability
