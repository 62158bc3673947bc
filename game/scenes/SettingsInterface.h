#pragma once

#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/DataResult.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/scenes/InterfaceKit.h"

#include <filesystem>

namespace game {

struct SceneSettings;

struct SettingsScreen {
    CanvasGroupAnimation* panel = nullptr;
    engine::Button* close = nullptr;
};

// The settings panel and the main scene's sound, as the editor would hold them:
//   SettingsPanel   over a shade, a card with its title and close button, the sound and music switches
//                   (a tap anywhere on a switch's row flips it), the studio's two pages, the further link
//                   and the privacy policy; GameSettings sits on it with the addresses of the settings.
//                   The open button shows it and the close button hides it.
//   Music, Sound    the looping music and the sound-effects source, which plays the click of every button
//                   and switch; SoundController holds them.
// Every text comes from the table of texts.
class SettingsInterface {
public:
    static SettingsScreen Build(engine::Transform* canvas, const InterfaceKit& kit,
                                const SceneSettings& settings, engine::Button& openButton);
    // Whether the music and the click are in contentFolder/audio; the error names the missing file.
    static DataResult CheckAudio(const std::filesystem::path& contentFolder);
    // Adds the two sources and their SoundController, and makes every button and switch in the active
    // scene click: call it once the interface is built. The sources play nothing until SoundController
    // starts what the stored switches leave on.
    static void AddAudio(const std::filesystem::path& contentFolder);
};

} // namespace game
