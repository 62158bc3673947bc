#pragma once

#include "game/gallery/GalleryLayout.h"
#include "game/scenes/InterfaceKit.h"
#include "game/ui/LevelTitle.h"

#include <vector>

namespace game {

class PictureDataBase;
struct SceneSettings;

// The main scene's interface as the editor would hold it, assembled in code on one canvas, back to front:
//   InputPanel      the invisible drag surface, under every panel
//   GamePanel       over the cloud: the HUD (home button, the picture's title, a caption) and the hint offer
//   WinPanel        a card with "Continue" at the bottom, or beside the finished picture on a landscape
//                   screen; the picture stays in view (game/ui/PictureFraming.h)
//   GalleryPanel    the gallery and its puzzle-set previews (game/scenes/GalleryInterface.h)
//   PuzzlePanel     the puzzle-set screen with its back button
//   SettingsPanel   the settings card that the gallery's gear button opens (game/scenes/SettingsInterface.h)
//   RatePanel       the rate prompt, with Rate
//   PrivacyPanel    the first start's consent card
//   PendingPanel    AdsManager's popup while a rewarded ad has not paid out, with its "Close" button
//   GrantedPanel    AdsManager's popup for an earned reward
//   Notice          a short message over everything
// with UIController, GameScreen, WinScreen, Tutorial, GroupsController, StartPrivacyPolicy, AdsManager and
// the back key wired to them. Every component's fields are set before it wakes.
class MainInterface {
public:
    static void Build(const SceneSettings& settings, const InterfaceKit& kit, const GalleryLayout& layout,
                      const PictureDataBase& galleryPictures, const PictureDataBase& puzzlePictures,
                      std::vector<DatabaseTitles> titles);
};

} // namespace game
