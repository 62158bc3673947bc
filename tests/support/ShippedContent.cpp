/*
 * Loads the content folder under the compile-time PIXELCLOUD_SOURCE_DIR through the game's own
 * loaders.
 */
#include "tests/support/ShippedContent.h"

#include <gtest/gtest.h>

namespace testing_support {

const std::filesystem::path& ShippedContentFolder() {
    static const std::filesystem::path folder = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";
    return folder;
}

ShippedContent ReadShippedContent() {
    ShippedContent shipped;
    const game::DataResult read =
        game::SceneSettings::Load(ShippedContentFolder() / "settings.json", shipped.settings);
    // EXPECT records a failure without leaving the function, so the caller still gets a struct
    // back, with whatever was filled in before the fault.
    EXPECT_TRUE(read.ok) << read.error;
    const game::DataResult loaded = game::MainScene::LoadContent(
        ShippedContentFolder(), [](const std::filesystem::path&) { return game::DataResult{}; },
        shipped.content);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    return shipped;
}

} // namespace testing_support
