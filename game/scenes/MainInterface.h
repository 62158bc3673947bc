#pragma once

#include "game/scenes/InterfaceKit.h"

namespace game {

class PictureDataBase;
struct SceneSettings;

// The main scene's interface as the editor would hold it, assembled in code on one canvas, back to front:
//   InputPanel      the invisible drag surface, under every panel
//   GamePanel       over the cloud: the HUD (home button, a caption) and the hint offer
//   WinPanel        a card at the bottom with "Continue"; the finished picture stays in view above it
//   GalleryPanel    the title and a scrolling grid of picture cells, one per gallery picture
//   PuzzlePanel     the puzzle-set screen with its back button
//   RatePanel       the rate prompt, with Rate
//   PrivacyPanel    the first start's consent card
//   PendingPanel    AdsManager's popup while a rewarded ad has not paid out, with its "Close" button
//   GrantedPanel    AdsManager's popup for an earned reward
//   Notice          a short message over everything
// with UIController, GameScreen, WinScreen, Tutorial, GroupsController, StartPrivacyPolicy, AdsManager and
// the back key wired to them. Every component's fields are set before it wakes.
class MainInterface {
public:
    static void Build(const SceneSettings& settings, const InterfaceKit& kit, const PictureDataBase& gallery);
};

} // namespace game
