#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Process-wide facts about the running application and its lifecycle notifications.
class Application {
public:
    // Folder for the store and any file the game writes: the run's data folder (RunServices sets it), made
    // on first use. None before a run sets it, so that nothing is written to a folder the game did not
    // choose (a relative name then stays relative to the current folder).
    static std::filesystem::path persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // False in the player; tests may set it to exercise editor-only behaviour.
    static bool isEditor;

    // Asks the frame loop to end after the current frame; the loop sends the quit notification.
    static void Quit();
    static bool quitRequested();
    static void ResetQuitRequest();

    // The desktop's usual home of an application's data: $XDG_DATA_HOME/folderName, else
    // ~/.local/share/folderName, else folderName-data in the current folder.
    static std::filesystem::path DefaultDataPath(const std::string& folderName);
};

} // namespace engine
