#pragma once

#include "game/settings/SceneSettings.h"

#include <filesystem>

namespace game {

// The main scene as the editor would hold it, assembled in code from the settings and the content folder:
//   SaveManager        keyPrefix, disableSaving
//   Main Camera        orthographic, at z = -10 looking along +z
//   Picture            the picture root at the origin, carrying PictureRotate
//   Pool, Pixel        the pixel pool and its inactive template (a white unit square tinted per pixel)
//   databases          gallery, puzzle and tutorial from content/databases, held by DataBaseGetter
//   CreatePicture      the builder
//   Canvas             the full-screen InputPanel over a hidden rate panel, with UIController
//   LevelProgress      completion counting and the rate prompt
//   TutorialPlaylist   plays the tutorial pictures in turn
// A database that fails to load is logged and stays empty, so the scene shows nothing of it.
class MainScene {
public:
    static constexpr const char* Name = "Main";

    // Adds the scene to the engine's build list and returns its build index.
    static int Register(const SceneSettings& settings, const std::filesystem::path& contentFolder);
    // Creates the scene's objects in the active scene. Each component's fields are set before it wakes.
    static void Build(const SceneSettings& settings, const std::filesystem::path& contentFolder);
};

} // namespace game
