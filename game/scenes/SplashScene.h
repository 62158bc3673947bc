#pragma once

#include "game/core/DataResult.h"
#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <filesystem>
#include <vector>

namespace game {

// The start-up scene as the editor would hold it, assembled in code from the settings, the table of texts
// and the splash's content (contentFolder/splash: the logo's frames, the logo, its burst and its sound):
//   Main Camera          the background
//   AnalyticsBackground  starts the analytics and social-network clients
//   Canvas
//     Consent            a card with a short text and an Agree button bound to BeginSplash
//     Logo               the frames, the logo and its burst under Mark, and the studio's name; its Animator
//                        plays "Explosion", and its DelayedEvent calls EndFrameAnimation once the frames
//                        have played a round
//   LumivaroLogo         LumivaroLogoScript and its AudioSource, with frameInterval, loadDelay and
//                        askConsent from the settings
// It goes first in the build list: the scene after it is the one it loads.
class SplashScene {
public:
    static constexpr const char* Name = "Splash";

    // Whether every splash sprite decodes and the sound is there; the error names the file.
    static DataResult CheckContent(const std::filesystem::path& contentFolder,
                                   const SpriteCheck& spriteDecodes);
    // Adds the scene to the engine's build list and returns its build index. Each component's fields are set
    // before it wakes.
    static int Register(const SceneSettings& settings, const std::filesystem::path& contentFolder,
                        std::vector<LocElement> texts);
};

} // namespace game
