#include "tools/Authoring.h"

#include "engine/objects/GameObject.h"
#include "game/picture/DatabaseFile.h"
#include "game/picture/PictureDataBase.h"
#include "game/core/TextFile.h"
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
        return game::DataResult::Failure(source.string() + ": " + read.error);
    }
    const std::vector<game::Texture> pieces = read.art->Pieces();
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const std::string suffix = read.art->isCut() ? std::string("-").append(std::to_string(piece)) : "";
        const std::filesystem::path file = outputFolder / (source.stem().string() + suffix + ".png");
        const game::DataResult result = PngFile::Write(file, pieces[piece]);
        if (!result.ok) {
            return result;
        }
        written.push_back(file);
    }
    return {};
}

game::DataResult Authoring::Generate(const std::filesystem::path& databaseFile) {
    engine::GameObject* holder = engine::GameObject::Create("authoring " + databaseFile.filename().string());
    game::PictureDataBase& database = *holder->AddComponent<game::PictureDataBase>();
    game::DatabaseFile file(databaseFile);
    game::DataResult result = file.Read(database);
    if (result.ok) {
        result = database.Generate([](const engine::Sprite& sprite, int maxTexels) {
            return PngFile::Read(sprite.texturePath, maxTexels);
        });
        if (!result.ok) {
            result.error = databaseFile.string() + ": " + result.error;
        }
    }
    if (result.ok) {
        result = file.Save(database);
    }
    engine::Destroy(holder);
    return result;
}

} // namespace tools
