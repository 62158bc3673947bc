#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Files the player hands the game from outside, in the order they came: dropped onto the desktop's window,
// named on its command line, or picked in the browser's file dialog. The game takes them when it is ready
// for one. Main thread only.
class DroppedFiles {
public:
    static void Push(std::filesystem::path file);
    // The oldest file not yet taken, or none.
    static std::optional<std::filesystem::path> Take();
};

} // namespace engine
