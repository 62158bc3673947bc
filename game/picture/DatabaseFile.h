#pragma once

#include "game/core/DataResult.h"
#include "game/picture/PictureDataBase.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

// A picture database stored as a JSON file whose form mirrors the records:
//   {"editorNumber": 0,
//    "pictures": [{"divideNum": 1, "sprite": "../pictures/gallery/cat.png", "countAdsForOpen": 0,
//                  "palette": [[0, 0, 0, 0], [1, 0.5, 0, 1]],
//                  "twoGrid": [{"gridElements": [0, 1, 1]}, ...]}, ...]}
// "sprite" is relative to the file's folder. "palette" entries are [r, g, b, a]. "twoGrid" holds one object
// per column from the left edge, each column bottom row first. A record may leave out every field but
// "sprite": the others take the record's defaults. Unknown fields are errors.
//
// Every error names the file and, where there is one, the picture index and the field or fault; text that is
// not valid JSON, with the line and column of the fault, from 1. A file that cannot be read, is a folder or
// is not valid JSON is an error like any other. A failed read leaves the database as it was.
class DatabaseFile {
public:
    explicit DatabaseFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return filePath; }

    // For the game: reads the file and checks every record as the builder needs it (PictureRecord) and that
    // its sprite file is present.
    DataResult Load(PictureDataBase& database);
    // For authoring: reads the file's form only, so records whose grids are not built yet are accepted.
    DataResult Read(PictureDataBase& database);
    // Writes the database atomically (a temporary file, then a rename). A sprite read from this file is
    // written with the text it was read with; any other as a path relative to the file's folder.
    DataResult Save(const PictureDataBase& database) const;

    // Where a sprite text of this file points.
    std::filesystem::path ResolveSprite(const std::string& spriteText) const;

private:
    DataResult ReadInto(PictureDataBase& database, bool checkRecords);

    std::filesystem::path filePath;
    std::vector<std::string> spriteTexts;
};

} // namespace game
