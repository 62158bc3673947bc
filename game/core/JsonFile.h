#pragma once

#include "game/core/DataResult.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace game {

// The one way content files in JSON are read: the file whole (TextFile), then parsed. A fault names the
// file, and for a fault in the JSON its line and column (from 1, columns counting characters) and what the
// parser says, for example
//     content/settings.json: is not valid JSON at line 3, column 14: syntax error ... unexpected '}'
// It never throws, and root is left as it was on a failure.
class JsonFile {
public:
    static DataResult Read(const std::filesystem::path& path, nlohmann::json& root);
    // For text already read: where names the file in the error.
    static DataResult Parse(const std::string& text, const std::string& where, nlohmann::json& root);
    // What the library says of an error, without its tag and its own position.
    static std::string Detail(const nlohmann::json::exception& error);
};

} // namespace game
