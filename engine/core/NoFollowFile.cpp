#include "engine/core/NoFollowFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr mode_t FileMode = 0644;
constexpr int MaxTemporaryNames = 100;

bool IsLink(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// A new file beside file, created exclusively, so never through a link: a name already taken, by a link or
// anything else, is passed over. -1 with errno set when none can be made.
int CreateTemporary(const std::filesystem::path& file, std::string& name) {
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < MaxTemporaryNames; ++attempt) {
        name = file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        const int descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode);
        if (descriptor >= 0 || errno != EEXIST) {
            return descriptor;
        }
    }
    return -1;
}

} // namespace

int NoFollowFile::Open(const std::filesystem::path& file, int flags) {
    return ::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, FileMode);
}

bool NoFollowFile::WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string NoFollowFile::Replace(const std::filesystem::path& file, std::string_view bytes) {
    std::string temporary;
    const int descriptor = CreateTemporary(file, temporary);
    if (descriptor < 0) {
        return Reason(file, errno);
    }
    const bool written = WriteAll(descriptor, bytes);
    const int writeError = errno;
    if (::close(descriptor) != 0 || !written) {
        ::unlink(temporary.c_str());
        return Reason(file, written ? errno : writeError);
    }
    // The rename would replace a link rather than follow it, but the link is not the game's to remove.
    if (IsLink(file)) {
        ::unlink(temporary.c_str());
        return Reason(file, ELOOP);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return Reason(file, renameError);
    }
    return {};
}

std::string NoFollowFile::Reason(const std::filesystem::path& file, int error) {
    if (error == ELOOP && IsLink(file)) {
        return "it is a symbolic link";
    }
    return std::error_code(error, std::generic_category()).message();
}

} // namespace engine
