#include "engine/loop/RunServices.h"

#include "engine/core/NoFollowFile.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr const char* LockFileName = "run.lock";

std::string ErrnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Absolute and without a trailing separator, so every path built on it reads the same.
std::filesystem::path ResolveFolder(const std::filesystem::path& requested) {
    if (requested.empty()) {
        throw std::runtime_error("no data folder given");
    }
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(requested, error).lexically_normal();
    if (error) {
        throw std::runtime_error("cannot find the data folder " + requested.string() + ": " +
                                 error.message());
    }
    if (!folder.has_filename() && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("cannot create the data folder " + folder.string() +
                                 (error ? ": " + error.message() : ": a file of that name is in the way"));
    }
    return folder;
}

int OpenFolder(const std::filesystem::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A folder the player may read but not write still gets locked, through its lock file opened for reading
// or through the folder itself, so the game runs on it (with its store in memory) and a second game is
// still refused. A link in the lock file's place is never followed (a dangling one would have its target
// created): it is reported and the folder itself is locked.
int OpenLockFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    int descriptor = NoFollowFile::Open(file, O_RDWR | O_CREAT);
    if (descriptor < 0 && errno == ELOOP) {
        Log::Error("Cannot use the lock file " + file.string() + " (" + NoFollowFile::Reason(file, ELOOP) +
                   "); the folder itself is locked");
        return OpenFolder(folder);
    }
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        descriptor = NoFollowFile::Open(file, O_RDONLY);
        if (descriptor < 0) {
            descriptor = OpenFolder(folder);
        }
    }
    return descriptor;
}

// The descriptor holding the folder's lock; closing it releases the lock.
int LockFolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / LockFileName;
    const int descriptor = OpenLockFile(folder, file);
    if (descriptor < 0) {
        throw std::runtime_error("cannot create the lock file " + file.string() + ": " + ErrnoText(errno));
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            throw std::runtime_error("the game is already running with that folder: " + folder.string());
        }
        throw std::runtime_error("cannot lock " + file.string() + ": " + ErrnoText(error));
    }
    return descriptor;
}

} // namespace

RunServices::RunServices(const RunSettings& settings)
    : folder(ResolveFolder(settings.dataFolder)), lockFile(LockFolder(folder)) {
    KeyValueStore::Close();
    Application::SetPersistentDataPath(folder);
    Random::InitState(settings.seed);
    DeviceLanguage::SetOverride(settings.language);
}

RunServices::~RunServices() {
    ResetStaticServices();
    ::close(lockFile);
}

void RunServices::InstallAnalytics(std::unique_ptr<AnalyticsClient> client) {
    Analytics::SetClient(std::move(client));
}

void RunServices::InstallAdvertising(std::unique_ptr<AdvertisingClient> client) {
    Advertising::SetClient(std::move(client));
}

void RunServices::ResetStaticServices() {
    StaticReset::ResetAll();
}

} // namespace engine
