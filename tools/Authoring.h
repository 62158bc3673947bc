#pragma once

#include "game/core/DataResult.h"

#include <filesystem>
#include <vector>

namespace tools {

// The authoring commands: pixel-art sources to PNG sprites, and PNG sprites to picture database files.
class Authoring {
public:
    // The pixel-art sources (.txt) at a path: the file itself, or every one under a folder, sorted.
    static std::vector<std::filesystem::path> Sources(const std::filesystem::path& path);

    // Draws a pixel-art source into outputFolder as NAME.png, and for a source cut into parts also as
    // NAME-0.png, NAME-1.png, ... in reading order. Returns the files written.
    static game::DataResult Draw(const std::filesystem::path& source,
                                 const std::filesystem::path& outputFolder,
                                 std::vector<std::filesystem::path>& written);

    // Runs Generate on the database file with its sprites' PNGs and rewrites the file's palettes, grids and
    // repaired divideNum values. On a failure the file is left untouched. Needs a current engine.
    static game::DataResult Generate(const std::filesystem::path& databaseFile);
};

} // namespace tools
