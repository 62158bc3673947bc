#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// How the game writes its files, so that a symbolic link planted where one of them goes is refused rather
// than written through (a write through it would change, or create, whatever file it points at). Only the
// file's own name is checked: the folders above it may be links, as a player's data folder often is.
class NoFollowFile {
public:
    // open(2) of file with flags, O_NOFOLLOW and O_CLOEXEC added; a file it creates gets mode 0644 (less the
    // umask). A descriptor, or -1 with errno set, ELOOP for a link.
    static int Open(const std::filesystem::path& file, int flags);
    // Writes all of bytes; false with errno set when it cannot.
    static bool WriteAll(int descriptor, std::string_view bytes);
    // Makes bytes file's content in one step: they go to a new temporary file beside it, which is then
    // renamed over it, so a reader finds the old content or the new one whole. A link in file's place is
    // refused and left as it is. Returns why it failed (Reason's words), empty when it succeeded.
    static std::string Replace(const std::filesystem::path& file, std::string_view bytes);
    // Why file could not be opened or written, from errno: "it is a symbolic link" when it is one, otherwise
    // the system's text.
    static std::string Reason(const std::filesystem::path& file, int error);
};

} // namespace engine
