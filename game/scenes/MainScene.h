#pragma once

#include "game/core/DataResult.h"
#include "game/gallery/GalleryLayout.h"
#include "game/gallery/LevelShortcut.h"
#include "game/import/ImageDecoder.h"
#include "game/picture/Palette.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/SceneSettings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace game {

// The records of one picture database as its file holds them.
struct DatabaseContent {
    int editorNumber = 0;
    std::vector<Palette> pictures;
};

// The pictures the main scene shows: the gallery, puzzle and tutorial databases of content/databases.
struct MainSceneContent {
    DatabaseContent gallery;
    DatabaseContent puzzle;
    DatabaseContent tutorial;
    // The content folder, where the interface finds its sprites.
    std::filesystem::path folder;
    // The table of texts, and how the gallery shows the pictures.
    std::vector<LocElement> texts;
    GalleryLayout layout;
    // A picture whose level opens at once, past the first screens; none for the game as players meet it.
    std::optional<PictureChoice> startLevel;
    // The platform's decoder of the player's images, and its file picker, if it has one
    // (game/gallery/ImportScreen.h).
    ImageDecoder decodeImage;
    std::function<void()> openFilePicker;
};

// Whether a sprite file decodes as an image: success, or the decoder's reason. The game has no image
// decoder of its own, so the app gives it one.
using SpriteCheck = std::function<DataResult(const std::filesystem::path& spriteFile)>;

// The main scene as the editor would hold it, assembled in code from the settings and the content read at
// start:
//   SaveManager        keyPrefix, disableSaving
//   Main Camera        orthographic, at z = -10 looking along +z
//   Picture            the picture root at the origin, carrying PictureRotate
//   Pool, Pixel        the pixel pool and its inactive template (a white unit square tinted per pixel)
//   databases          gallery, puzzle and tutorial from the content, held by DataBaseGetter
//   CreatePicture      the builder
//   Canvas             the screens and their controllers (game/scenes/MainInterface.h)
//   Music, Sound       the music and the clicks, with SoundController (game/scenes/SettingsInterface.h)
//   LevelProgress      completion counting and the rate prompt
//   AdmobBackground    the ad facade with its ids, which moves to the scene that survives loads
//   LevelShortcut      with a start level only: opens it at once
// The import screen gets the content's decoder and file picker.
class MainScene {
public:
    static constexpr const char* Name = "Main";

    // Reads the three databases of contentFolder/databases, the texts (texts.json) and the gallery's layout
    // (gallery.json), and passes every record's sprite file, every puzzle set's picture and every interface
    // sprite of contentFolder/ui to spriteDecodes, and checks that the music and the click are there. The
    // texts must hold every key of LocalizationKeys, the layout's puzzle parts must name puzzle pictures,
    // its titles must be keys of the texts, and so must every picture's title (PictureTitles). The first
    // fault ends the load and leaves content as it was: the error names the file and, for a record, its
    // picture index. Needs a running engine.
    static DataResult LoadContent(const std::filesystem::path& contentFolder,
                                  const SpriteCheck& spriteDecodes, MainSceneContent& content);
    // Adds the scene to the engine's build list and returns its build index.
    static int Register(const SceneSettings& settings, MainSceneContent content);
    // Creates the scene's objects in the active scene. Each component's fields are set before it wakes.
    static void Build(const SceneSettings& settings, const MainSceneContent& content);
};

} // namespace game
