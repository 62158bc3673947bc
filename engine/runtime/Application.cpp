/*
 * Keeps the data folder, the quit flag and the editor flag as process-wide statics, which the
 * reset puts back to empty and false. Quitting only raises a flag here, and it stays up until
 * ResetQuitRequest or the reset lowers it.
 */
#include "engine/runtime/Application.h"

#include "engine/core/StaticReset.h"

#include <cstdlib>
#include <system_error>

namespace engine {

bool Application::isEditor = false;

namespace {

std::filesystem::path dataPath;
bool quitFlag = false;

const StaticReset reset(StaticReset::Stage::State, [] {
    dataPath.clear();
    quitFlag = false;
    Application::isEditor = false;
});

} // namespace

std::filesystem::path Application::DefaultDataPath(const std::string& folderName) {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / folderName;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / folderName;
    }
    return std::filesystem::current_path() / (folderName + "-data");
}

std::filesystem::path Application::persistentDataPath() {
    if (!dataPath.empty()) {
        std::error_code error;
        // Passing an error_code keeps a failure from throwing; the path is returned even if the
        // folder could not be made.
        std::filesystem::create_directories(dataPath, error);
    }
    return dataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    dataPath = path;
}

void Application::Quit() {
    quitFlag = true;
}
bool Application::quitRequested() {
    return quitFlag;
}
void Application::ResetQuitRequest() {
    quitFlag = false;
}

} // namespace engine
