#pragma once

#include "engine/platform/DeviceLanguage.h"
#include "game/gallery/LevelShortcut.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of pixel-cloud.
struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<engine::Language> language;
    std::optional<std::uint32_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool demo = false;
    // Delete every saved value of the data folder's store before the game starts.
    bool clearPrefs = false;
    std::optional<std::filesystem::path> screenshots;
    std::optional<game::PictureChoice> picture;
    // An image to make a picture of, offered as soon as the gallery is in view.
    std::optional<std::filesystem::path> importFile;
    // 0: no limit.
    int frames = 0;
    bool help = false;
};

struct ParsedOptions {
    Options options;
    // Empty when the command line was understood.
    std::string error;
};

// Reads the arguments after the program name. Values follow their option as the next argument or after
// "=" ("--seed 7", "--seed=7"). An unknown option, a missing or malformed value, or an empty folder name is
// an error naming it.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);
std::string Usage();

} // namespace app
