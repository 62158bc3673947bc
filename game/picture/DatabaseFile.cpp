/*
 * Converts between the JSON text of a picture database and its records in memory. Reading descends
 * from the root to record, column and cell, and each step extends a text prefix that says where it
 * is. A fault deep in a grid is thrown with its full position, and ReadInto turns it into a failed
 * result. Writing builds the entire text by hand before it touches the disk. Both directions share
 * spriteTexts, the sprite paths as last read, which Save consults to give unchanged sprites back
 * their wording.
 */
#include "game/picture/DatabaseFile.h"

#include "engine/core/NumberFormat.h"
#include "game/core/JsonFile.h"
#include "game/picture/PictureRecord.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string_view>

namespace game {

namespace {

using Json = nlohmann::json;

// What a file holds, before it replaces the contents of a database.
struct Contents {
    int editorNumber = 0;
    std::vector<Palette> pictures;
    // Parallel to pictures: entry k is the "sprite" text of picture k. Save relies on that
    // pairing.
    std::vector<std::string> spriteTexts;
};

// A fault in the file's form; the message already says where.
struct FormFault {
    std::string message;
};

// Never returning lets the readers use this as a guard: the lines after a call rely on the test
// having passed. ReadInto catches the fault.
[[noreturn]] void Fail(std::string message) {
    throw FormFault{std::move(message)};
}

std::string Quoted(std::string_view name) {
    // The parentheses matter: with braces, the 1 and the quote would become a list of two
    // characters.
    std::string quoted(1, '"');
    quoted.append(name).push_back('"');
    return quoted;
}

// Expects an object; the callers test for that first. A field added to the format must join the
// list its caller passes, or files that use it are refused.
void RejectUnknownFields(const Json& object, std::initializer_list<std::string_view> known,
                         const std::string& where) {
    for (const auto& item : object.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            Fail(where + "unknown field " + Quoted(item.key()));
        }
    }
}

int ReadEditorNumber(const Json& root, const std::string& where) {
    auto found = root.find("editorNumber");
    if (found == root.end()) {
        return 0;
    }
    // The library stores a parsed whole number as unsigned when it is not negative and as signed
    // otherwise, and counts both as integers. Each kind is tested against the limit it can exceed:
    // 3000000000 fails the first test, -3000000000 the second, and 1.0 is a float and fails both.
    const bool fits =
        (found->is_number_unsigned() && found->get<std::uint64_t>() <= INT_MAX) ||
        (found->is_number_integer() && !found->is_number_unsigned() && found->get<std::int64_t>() >= INT_MIN);
    if (!fits) {
        Fail(where + "field \"editorNumber\" must be a 32-bit whole number");
    }
    return found->get<int>();
}

int ReadCount(const Json& record, const char* field, int fallback, const std::string& where) {
    auto found = record.find(field);
    if (found == record.end()) {
        return fallback;
    }
    // A negative number is held as signed and 2.0 as a float, so the unsigned test refuses both;
    // the limit keeps the conversion to int from overflowing.
    if (!found->is_number_unsigned() || found->get<std::uint64_t>() > INT_MAX) {
        Fail(where + "field " + Quoted(field) + " must be a whole number, 0 or more");
    }
    return found->get<int>();
}

std::string ReadSpriteText(const Json& record, const std::string& where) {
    auto found = record.find("sprite");
    if (found == record.end()) {
        Fail(where + "field \"sprite\" is missing");
    }
    if (!found->is_string() || found->get<std::string>().empty()) {
        Fail(where + "field \"sprite\" must be a file path");
    }
    return found->get<std::string>();
}

engine::Color ReadColor(const Json& entry, const std::string& where) {
    const auto isChannel = [](const Json& value) {
        return value.is_number() && value.get<double>() >= 0.0 && value.get<double>() <= 1.0;
    };
    if (!entry.is_array() || entry.size() != 4 || !std::all_of(entry.begin(), entry.end(), isChannel)) {
        Fail(where + "must be [r, g, b, a] with each from 0 to 1");
    }
    return {entry[0].get<float>(), entry[1].get<float>(), entry[2].get<float>(), entry[3].get<float>()};
}

std::vector<engine::Color> ReadPalette(const Json& record, const std::string& where) {
    auto found = record.find("palette");
    if (found == record.end()) {
        return {};
    }
    if (!found->is_array()) {
        Fail(where + "field \"palette\" must be a list of colours");
    }
    std::vector<engine::Color> palette;
    for (std::size_t index = 0; index < found->size(); ++index) {
        // The prefix ends without a colon because ReadColor finishes the sentence: entry 3 must be
        // [r, g, b, a].
        palette.push_back(
            ReadColor((*found)[index], where + "field \"palette\": entry " + std::to_string(index) + " "));
    }
    return palette;
}

// A column without "gridElements" reads as one with no cells. The form allows that; the record
// check made for Load refuses it.
GridElement ReadColumn(const Json& column, const std::string& where) {
    if (!column.is_object()) {
        Fail(where + "must be an object with \"gridElements\"");
    }
    RejectUnknownFields(column, {"gridElements"}, where);
    GridElement element;
    auto cells = column.find("gridElements");
    if (cells == column.end()) {
        return element;
    }
    // 255 is the largest value an 8-bit cell holds, so the narrowing below loses nothing. Whether
    // the index lies within the palette is not judged here.
    const auto isIndex = [](const Json& cell) {
        return cell.is_number_unsigned() && cell.get<std::uint64_t>() <= 255;
    };
    if (!cells->is_array() || !std::all_of(cells->begin(), cells->end(), isIndex)) {
        Fail(where + "field \"gridElements\" must be a list of whole numbers from 0 to 255");
    }
    for (const Json& cell : *cells) {
        element.gridElements.push_back(cell.get<std::uint8_t>());
    }
    return element;
}

std::vector<GridElement> ReadGrid(const Json& record, const std::string& where) {
    auto found = record.find("twoGrid");
    if (found == record.end()) {
        return {};
    }
    if (!found->is_array()) {
        Fail(where + "field \"twoGrid\" must be a list of columns");
    }
    std::vector<GridElement> grid;
    for (std::size_t column = 0; column < found->size(); ++column) {
        grid.push_back(ReadColumn((*found)[column],
                                  where + "field \"twoGrid\": column " + std::to_string(column) + ": "));
    }
    return grid;
}

std::string FormatString(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced instead of making the library throw. Other
    // non-ASCII characters stay as they are, since escaping to ASCII is off.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The field names must match those ReadRecord accepts. "twoGrid" comes last and so has no comma
// after it; a field added behind it needs one there.
void FormatRecord(std::ostringstream& out, const Palette& record, const std::string& spriteText) {
    out << "    {\n";
    out << "      \"divideNum\": " << record.divideNum << ",\n";
    out << "      \"sprite\": " << FormatString(spriteText) << ",\n";
    out << "      \"countAdsForOpen\": " << record.countAdsForOpen << ",\n";
    out << "      \"palette\": [";
    for (std::size_t index = 0; index < record.palette.size(); ++index) {
        const engine::Color& color = record.palette[index];
        // The separator goes before each entry, so none follows the last one, where JSON forbids a
        // comma.
        out << (index == 0 ? "\n" : ",\n") << "        [" << engine::FormatNumber(color.r) << ", "
            << engine::FormatNumber(color.g) << ", " << engine::FormatNumber(color.b) << ", "
            << engine::FormatNumber(color.a) << "]";
    }
    out << (record.palette.empty() ? "],\n" : "\n      ],\n");
    out << "      \"twoGrid\": [";
    for (std::size_t column = 0; column < record.twoGrid.size(); ++column) {
        out << (column == 0 ? "\n" : ",\n") << "        {\"gridElements\": [";
        const std::vector<std::uint8_t>& cells = record.twoGrid[column].gridElements;
        for (std::size_t row = 0; row < cells.size(); ++row) {
            // Without the cast the stream would print the 8-bit cell as a character.
            out << (row == 0 ? "" : ", ") << static_cast<int>(cells[row]);
        }
        out << "]}";
    }
    out << (record.twoGrid.empty() ? "]\n" : "\n      ]\n");
    out << "    }";
}

// The path with links and dots resolved as far as it exists; as written where the file system says no.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    // Save compares a texture path kept from reading with one resolved again from its text; they
    // match only because both went through here.
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

// Reads one record and, for the game, checks it; spriteText is set to its "sprite" as written.
Palette ReadRecord(const Json& record, const std::string& where, const DatabaseFile& databaseFile,
                   bool checkRecords, std::string& spriteText) {
    if (!record.is_object()) {
        Fail(where + "must be an object");
    }
    RejectUnknownFields(record, {"divideNum", "sprite", "countAdsForOpen", "palette", "twoGrid"}, where);
    Palette loaded;
    loaded.divideNum = ReadCount(record, "divideNum", loaded.divideNum, where);
    spriteText = ReadSpriteText(record, where);
    loaded.countAdsForOpen = ReadCount(record, "countAdsForOpen", loaded.countAdsForOpen, where);
    loaded.palette = ReadPalette(record, where);
    loaded.twoGrid = ReadGrid(record, where);
    engine::Sprite sprite{databaseFile.ResolveSprite(spriteText)};
    // The sprite takes its size from the grid, without opening the image. A record whose grid is
    // not built yet keeps the sprite's default size.
    if (loaded.width() > 0 && loaded.height() > 0) {
        sprite.width = loaded.width();
        sprite.height = loaded.height();
    }
    if (checkRecords) {
        if (const std::optional<std::string> fault = PictureRecord::FindFault(loaded)) {
            Fail(where + *fault);
        }
        std::error_code unreadable;
        // With an error code the call does not throw: a path that cannot be examined answers false
        // and is reported as missing, as is a folder.
        if (!std::filesystem::is_regular_file(sprite.texturePath, unreadable)) {
            Fail(where + "sprite file " + sprite.texturePath.string() + " is missing");
        }
    }
    loaded.sprite = std::make_shared<const engine::Sprite>(std::move(sprite));
    return loaded;
}

Contents ReadContents(const Json& root, const std::string& file, const DatabaseFile& databaseFile,
                      bool checkRecords) {
    if (!root.is_object()) {
        Fail(file + "must hold an object with \"editorNumber\" and \"pictures\"");
    }
    RejectUnknownFields(root, {"editorNumber", "pictures"}, file);
    Contents contents;
    contents.editorNumber = ReadEditorNumber(root, file);
    // Static, so that records can refer to either list without a copy. A file without "pictures"
    // reads as an empty database.
    static const Json noPictures = Json::array();
    const auto found = root.find("pictures");
    const Json& records = found != root.end() ? *found : noPictures;
    if (!records.is_array()) {
        Fail(file + "field \"pictures\" must be a list of pictures");
    }
    for (std::size_t picture = 0; picture < records.size(); ++picture) {
        const std::string where = file + "picture " + std::to_string(picture) + ": ";
        std::string spriteText;
        contents.pictures.push_back(
            ReadRecord(records[picture], where, databaseFile, checkRecords, spriteText));
        contents.spriteTexts.push_back(spriteText);
    }
    return contents;
}

} // namespace

DatabaseFile::DatabaseFile(std::filesystem::path path) : filePath(std::move(path)) {}

std::filesystem::path DatabaseFile::ResolveSprite(const std::string& spriteText) const {
    // A relative database path starts from the current directory. With no links involved,
    // ../pictures/cat.png in /data/db/gallery.json gives /data/pictures/cat.png. A text that is
    // itself an absolute path replaces the folder.
    return Canonical(std::filesystem::absolute(filePath).parent_path() / spriteText);
}

DataResult DatabaseFile::Load(PictureDataBase& database) {
    return ReadInto(database, true);
}

DataResult DatabaseFile::Read(PictureDataBase& database) {
    return ReadInto(database, false);
}

DataResult DatabaseFile::ReadInto(PictureDataBase& database, bool checkRecords) {
    const std::string file = filePath.string() + ": ";
    Json root;
    if (DataResult read = JsonFile::Read(filePath, root); !read.ok) {
        return read;
    }
    Contents contents;
    try {
        contents = ReadContents(root, file, *this, checkRecords);
    } catch (const FormFault& fault) {
        return DataResult::Failure(fault.message);
    } catch (const Json::exception& error) {
        // The library's exception does not know the file, so its name is added here; a FormFault
        // already holds it.
        return DataResult::Failure(file + JsonFile::Detail(error));
    }
    // Reached only when every record was accepted. spriteTexts changes together with the pictures,
    // so after a failed read it still describes the previous ones.
    database.editorNumber = contents.editorNumber;
    database.pictures = std::move(contents.pictures);
    spriteTexts = std::move(contents.spriteTexts);
    return {};
}

DataResult DatabaseFile::Save(const PictureDataBase& database) const {
    // Resolved like the texture paths, because lexically_relative below compares path text only
    // and does not follow links.
    const std::filesystem::path folder = Canonical(std::filesystem::absolute(filePath).parent_path());
    std::ostringstream out;
    out << "{\n  \"editorNumber\": " << database.editorNumber << ",\n  \"pictures\": [";
    for (std::size_t picture = 0; picture < database.pictures.size(); ++picture) {
        const Palette& record = database.pictures[picture];
        if (!record.sprite) {
            return DataResult::Failure(filePath.string() + ": picture " + std::to_string(picture) +
                                       " has no sprite");
        }
        const std::filesystem::path& texturePath = record.sprite->texturePath;
        // The index alone is not enough, since pictures may have been reordered or replaced after
        // the read. If picture 0 was read as ../pictures/cat.png and its sprite now points at
        // dog.png, the paths differ and a relative one is computed.
        const bool readHere =
            picture < spriteTexts.size() && ResolveSprite(spriteTexts[picture]) == texturePath;
        const std::string spriteText =
            readHere ? spriteTexts[picture] : texturePath.lexically_relative(folder).generic_string();
        out << (picture == 0 ? "\n" : ",\n");
        FormatRecord(out, record, spriteText);
    }
    out << (database.pictures.empty() ? "]\n}\n" : "\n  ]\n}\n");

    // The temporary file sits beside the target, gallery.json.tmp for gallery.json, so the rename
    // stays within one folder.
    std::filesystem::path temporary = filePath;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << out.str();
        // Closing flushes what is still buffered, so a full disk may show up only now; hence the
        // test comes after it. A file that could not be opened fails the same test.
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return DataResult::Failure(filePath.string() + ": cannot write " + temporary.string());
        }
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, filePath, renameError);
    if (renameError) {
        // The old database file is still in place. An error in removing the temporary one must not
        // hide the rename error.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return DataResult::Failure(filePath.string() + ": cannot replace it: " + renameError.message());
    }
    return {};
}

} // namespace game
