#pragma once

#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <filesystem>

namespace testing_support {

// The committed content folder.
const std::filesystem::path& ShippedContentFolder();

// The committed settings and main scene content as the game reads them, their sprites left undecoded; a
// fault in either fails the test that reads them.
struct ShippedContent {
    game::SceneSettings settings;
    game::MainSceneContent content;
};
ShippedContent ReadShippedContent();

} // namespace testing_support
