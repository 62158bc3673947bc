/*
 * Turns a store file and the folder around it into strings and maps a test can compare. A failed
 * open throws, while a failed query of the entries is noted in the integrity text, so callers
 * check that text before relying on the entries. The folder functions list only direct children
 * and never go through SQLite.
 */
#include "tests/reliability/StoreFile.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace reliability {

namespace {

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, so it measures that UTF-8 form and keeps
    // embedded zero bytes; SQL NULL becomes an empty string.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

} // namespace

StoreFile StoreFile::Read(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error rather than a new empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, which can exist even after a failed open, so it is
        // copied before the close.
        const std::string error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string() + ": " + error);
    }
    StoreFile store;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The check returns one row per problem, joined here as "first; second".
            store.integrity += (store.integrity.empty() ? "" : "; ") + ColumnText(statement, 0);
        }
    }
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM entries", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            store.entries[ColumnText(statement, 0)] = ColumnText(statement, 1);
        }
    } else {
        // A sound database without the entries table ends as "ok; cannot read the entries: ...",
        // which no longer equals "ok".
        store.integrity += std::string("; cannot read the entries: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return store;
}

std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        std::string bytes = "(folder)";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        contents[entry.path().filename().string()] = bytes;
    }
    return contents;
}

std::vector<std::string> MovedAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace reliability
