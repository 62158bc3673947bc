#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// Process-wide facts about the running application and its lifecycle notifications.
class Application {
public:
    // Folder for the store and any file the game writes. Defaults to $XDG_DATA_HOME/pixel-cloud
    // (or ~/.local/share/pixel-cloud); a --data-dir option or a test overrides it. Created on first use.
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // False in the player; tests may set it to exercise editor-only behaviour.
    static bool isEditor;

    // Asks the frame loop to end after the current frame; the loop sends the quit notification.
    static void Quit();
    static bool quitRequested();
    static void ResetQuitRequest();

    static std::filesystem::path DefaultDataPath();
};

} // namespace engine
