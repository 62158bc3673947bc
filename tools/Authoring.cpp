/*
 * Turns pixel-art text into PNG files, and the PNG files into the palettes and grids of a database
 * file. Sources finds the texts that Draw then takes one at a time; Generate works on a database
 * that already names its sprites. Failures come back as a DataResult with a message for the caller
 * to print.
 */
#include "tools/Authoring.h"

#include "engine/objects/GameObject.h"
#include "game/core/TextFile.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "tools/PixelArt.h"
#include "tools/PngFile.h"

#include <algorithm>
#include <string>

namespace tools {

std::vector<std::filesystem::path> Authoring::Sources(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        return {path};
    }
    std::vector<std::filesystem::path> sources;
    if (!std::filesystem::is_directory(path, error)) {
        return sources;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            sources.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the drawing order and the printed
    // lines the same on each run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

game::DataResult Authoring::Draw(const std::filesystem::path& source,
                                 const std::filesystem::path& outputFolder,
                                 std::vector<std::filesystem::path>& written) {
    std::string text;
    if (game::DataResult read = game::TextFile::Read(source, text); !read.ok) {
        return read;
    }
    const PixelArtRead read = PixelArt::Parse(text);
    if (!read.art) {
        // The parser sees only the text, so the file's name is added here.
        return game::DataResult::Failure(source.string() + ": " + read.error);
    }
    // Lists a file only once it is written, so after a failure written holds just the files that
    // succeeded.
    const auto write = [&](const std::string& name, const game::Texture& texture) {
        const std::filesystem::path file = outputFolder / (name + ".png");
        const game::DataResult result = PngFile::Write(file, texture);
        if (result.ok) {
            written.push_back(file);
        }
        return result;
    };
    const std::string name = source.stem().string();
    if (!read.art->isCut()) {
        return write(name, read.art->image);
    }
    // The whole image too: a puzzle set shows it once every piece is solved.
    if (game::DataResult result = write(name, read.art->image); !result.ok) {
        return result;
    }
    const std::vector<game::Texture> pieces = read.art->Pieces();
    // A cut "cat.txt" with three pieces gives cat.png, then cat-0.png, cat-1.png and cat-2.png.
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        if (game::DataResult result = write(name + "-" + std::to_string(piece), pieces[piece]); !result.ok) {
            return result;
        }
    }
    return {};
}

game::DataResult Authoring::Generate(const std::filesystem::path& databaseFile) {
    // The database is a component, so it needs a game object to hold it while the file is worked
    // on.
    engine::GameObject* holder = engine::GameObject::Create("authoring " + databaseFile.filename().string());
    game::PictureDataBase& database = *holder->AddComponent<game::PictureDataBase>();
    game::DatabaseFile file(databaseFile);
    game::DataResult result = file.Read(database);
    if (result.ok) {
        result =
            database.Generate([](const engine::Sprite& sprite) { return PngFile::Read(sprite.texturePath); });
        if (!result.ok) {
            result.error = databaseFile.string() + ": " + result.error;
        }
    }
    // Saving comes last and only after both reading and generating succeeded; that order is what
    // leaves the file untouched on a failure.
    if (result.ok) {
        result = file.Save(database);
    }
    // The steps above pass failures along in result instead of returning early, so the holder is
    // destroyed on those paths too.
    engine::Destroy(holder);
    return result;
}

} // namespace tools
