/*
 * Runs one authoring command: the first word picks a handler, and the words after it are that
 * handler's arguments. The handlers do their work through Authoring, ContentCheck and Preview, and
 * turn the outcome into printed lines and one of the class's exit codes. Draw and generate stop at
 * their first failure, while check prints the whole list of faults before it fails.
 */
#include "tools/AuthorCommands.h"

#include "engine/loop/Engine.h"
#include "game/settings/SceneSettings.h"
#include "tools/Authoring.h"
#include "tools/ContentCheck.h"
#include "tools/Preview.h"

#include <optional>
#include <utility>

namespace tools {

namespace {

using Arguments = std::vector<std::string>;

int Usage(std::ostream& err) {
    err << "usage: author draw PATH...      draw pixel-art sources (.txt files, or folders of them) into\n"
           "                                PNG sprites beside them\n"
           "       author generate FILE...  rebuild the palettes and grids of picture database files from\n"
           "                                their sprites\n"
           "       author check [CONTENT]   check every database, sprite, text and setting of the content\n"
           "                                folder (the game's content by default)\n"
           "       author preview PNG [--out FILE]\n"
           "                                render the picture as a level shows it, from the front and\n"
           "                                turned (NAME-preview.png in the current folder by default)\n";
    return AuthorCommands::UsageError;
}

int Fail(std::ostream& err, const std::string& error) {
    err << "author: " << error << "\n";
    return AuthorCommands::Failed;
}

// Work done before a failure stays: with a good and then a bad source, the first one's sprites are
// on disk and listed in out, and the command still returns Failed.
int Draw(const Arguments& paths, std::ostream& out, std::ostream& err) {
    for (const std::string& path : paths) {
        const std::vector<std::filesystem::path> sources = Authoring::Sources(path);
        // Empty for a path that does not exist as well as for a folder without .txt files. A file
        // named directly is taken whatever its extension.
        if (sources.empty()) {
            return Fail(err, path + ": no pixel-art sources (.txt) there");
        }
        for (const std::filesystem::path& source : sources) {
            std::vector<std::filesystem::path> written;
            // The parent folder puts the sprites beside their source. For a bare "cat.txt" it is
            // empty, which leaves the output path relative to the current folder.
            const game::DataResult result = Authoring::Draw(source, source.parent_path(), written);
            if (!result.ok) {
                return Fail(err, result.error);
            }
            for (const std::filesystem::path& file : written) {
                out << "drew " << file.string() << "\n";
            }
        }
    }
    return AuthorCommands::Done;
}

int Generate(const Arguments& files, std::ostream& out, std::ostream& err) {
    // Authoring::Generate creates a game object and needs a current engine, so this one lives
    // through the whole loop.
    const engine::Engine engine;
    for (const std::string& file : files) {
        const game::DataResult result = Authoring::Generate(file);
        if (!result.ok) {
            return Fail(err, result.error);
        }
        out << "generated " << file << "\n";
    }
    return AuthorCommands::Done;
}

int Check(const std::filesystem::path& contentFolder, std::ostream& out, std::ostream& err) {
    const engine::Engine engine;
    const std::vector<std::string> faults = ContentCheck::Run(contentFolder);
    for (const std::string& fault : faults) {
        err << "author: " << fault << "\n";
    }
    if (!faults.empty()) {
        // The total follows the single faults, so it stays in sight at the end of a long list.
        err << "author: " << contentFolder.string() << ": " << faults.size()
            << (faults.size() == 1 ? " fault\n" : " faults\n");
        return AuthorCommands::Failed;
    }
    out << "checked " << contentFolder.string() << ": no faults\n";
    return AuthorCommands::Done;
}

// The sprite and where to write, or nothing when the words are not "PNG [--out FILE]".
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> PreviewFiles(const Arguments& words) {
    // A lone "--out" is refused rather than taken as a sprite's name. The default name uses only
    // the stem, so "art/cat.png" gives "cat-preview.png" in the current folder, not in art.
    if (words.size() == 1 && words[0] != "--out") {
        const std::filesystem::path sprite = words[0];
        return std::pair{sprite, std::filesystem::path(sprite.stem().string() + "-preview.png")};
    }
    // The order is fixed: "cat.png --out big.png" is accepted, "--out big.png cat.png" is not.
    if (words.size() == 3 && words[0] != "--out" && words[1] == "--out") {
        return std::pair{std::filesystem::path(words[0]), std::filesystem::path(words[2])};
    }
    return std::nullopt;
}

int RenderPreview(const std::filesystem::path& contentFolder, const Arguments& words, std::ostream& out,
                  std::ostream& err) {
    const auto files = PreviewFiles(words);
    if (!files) {
        return Usage(err);
    }
    game::SceneSettings settings;
    // The settings are read before anything is rendered, so a fault in them leaves no preview file
    // behind.
    if (const game::DataResult loaded = game::SceneSettings::Load(contentFolder / "settings.json", settings);
        !loaded.ok) {
        return Fail(err, loaded.error);
    }
    Preview::Clustering clustering;
    // A setting the file leaves out keeps the default that Clustering was built with.
    clustering.chance = settings.clusterChance.value_or(clustering.chance);
    clustering.step = settings.clusterChanceStep.value_or(clustering.step);
    const game::DataResult result = Preview::Render(files->first, files->second, clustering);
    if (!result.ok) {
        return Fail(err, result.error);
    }
    out << "previewed " << files->first.string() << " in " << files->second.string() << "\n";
    return AuthorCommands::Done;
}

} // namespace

AuthorCommands::AuthorCommands(std::filesystem::path contentFolder)
    : contentFolder(std::move(contentFolder)) {}

int AuthorCommands::Run(const Arguments& arguments, std::ostream& out, std::ostream& err) const {
    if (arguments.empty()) {
        return Usage(err);
    }
    const std::string& command = arguments[0];
    const Arguments rest(arguments.begin() + 1, arguments.end());
    // A command with the wrong number of words matches no branch and falls through to the usage
    // text at the end, just as an unknown command does.
    if (command == "draw" && !rest.empty()) {
        return Draw(rest, out, err);
    }
    if (command == "generate" && !rest.empty()) {
        return Generate(rest, out, err);
    }
    if (command == "check" && rest.size() <= 1) {
        return Check(rest.empty() ? contentFolder : std::filesystem::path(rest[0]), out, err);
    }
    // Passed on with any number of words, since PreviewFiles judges them and RenderPreview prints
    // the usage itself.
    if (command == "preview") {
        return RenderPreview(contentFolder, rest, out, err);
    }
    return Usage(err);
}

} // namespace tools
