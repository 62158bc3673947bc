#include "game/core/TextFile.h"

#include <fstream>

namespace game {

DataResult TextFile::Read(const std::filesystem::path& path, std::string& text) {
    const std::string file = path.string() + ": ";
    std::error_code unknown;
    if (std::filesystem::is_directory(path, unknown)) {
        return DataResult::Failure(file + "is a folder, not a file");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return DataResult::Failure(file + "cannot be opened");
    }
    std::string read;
    char buffer[4096];
    // A failing read sets badbit rather than throwing: the stream catches what its buffer throws.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        read.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return DataResult::Failure(file + "cannot be read");
    }
    text = std::move(read);
    return {};
}

} // namespace game
