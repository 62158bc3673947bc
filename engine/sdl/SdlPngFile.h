#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// Writes a surface as a PNG file the way the game writes every file (NoFollowFile::Replace): encoded in
// memory, then put in the file's place in one step, never through a symbolic link there. SDL_image's own
// IMG_SavePNG opens the file with fopen, which follows a link.
class SdlPngFile {
public:
    // Why the file could not be written, empty when it was.
    static std::string Write(SDL_Surface& surface, const std::filesystem::path& file);
};

} // namespace engine
