#pragma once

#include "game/core/DataResult.h"

#include <filesystem>
#include <string>

namespace game {

// Text files read whole, as the database loader and the authoring tool read their inputs.
class TextFile {
public:
    // Reads the whole file into text, leaving text as it was on a failure. The error names the file and
    // says whether it cannot be opened, is a folder or failed while being read.
    static DataResult Read(const std::filesystem::path& path, std::string& text);
};

} // namespace game
