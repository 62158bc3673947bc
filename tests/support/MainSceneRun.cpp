#include "tests/support/MainSceneRun.h"

#include "engine/objects/SceneManager.h"
#include "engine/platform/Advertising.h"
#include "game/scenes/MainScene.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

} // namespace

MainSceneRun::MainSceneRun(const std::filesystem::path& dataFolder, unsigned seed,
                           std::optional<game::PictureChoice> startLevel)
    : run(seed, dataFolder), ads(ScriptedAdvertising::Install()) {
    LoadScene(startLevel);
}

MainSceneRun::MainSceneRun(std::unique_ptr<engine::AdvertisingClient> advertising,
                           const std::filesystem::path& dataFolder, unsigned seed)
    : run(seed, dataFolder), uncalledAds(std::make_unique<ScriptedAdvertising>()), ads(*uncalledAds) {
    engine::Advertising::SetClient(std::move(advertising));
    LoadScene({});
}

void MainSceneRun::LoadScene(std::optional<game::PictureChoice> startLevel) {
    const game::DataResult read = game::SceneSettings::Load(Content / "settings.json", settings);
    EXPECT_TRUE(read.ok) << read.error;
    game::MainSceneContent content;
    const game::DataResult loaded = game::MainScene::LoadContent(
        Content, [](const std::filesystem::path&) { return game::DataResult{}; }, content);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    content.startLevel = startLevel;
    engine::SceneManager::LoadScene(game::MainScene::Register(settings, std::move(content)));
    run.Step(2);
}

bool Shown(const engine::Ref<game::CanvasGroupAnimation>& panel) {
    return panel && panel->gameObject()->activeInHierarchy() && panel->Group().alpha == 1 &&
           panel->Group().interactable;
}

bool MainSceneRun::StepUntilShown(const engine::Ref<game::CanvasGroupAnimation>& panel, int maxFrames) {
    return run.StepUntil([&] { return Shown(panel); }, maxFrames);
}

void MainSceneRun::Tap(const engine::GameObject& element) {
    testing_support::Tap(run, element);
    run.Step(90);
}

} // namespace testing_support
