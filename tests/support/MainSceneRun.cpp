/*
 * Starts the main scene headless and drives it for scenario tests. Each constructor puts an
 * advertising client in place before LoadScene reads the shipped content, registers the scene and
 * loads it, so the scene meets that client from its first frame. Tap and StepUntilShown then
 * advance the same run.
 */
#include "tests/support/MainSceneRun.h"

#include "engine/objects/SceneManager.h"
#include "engine/platform/Advertising.h"
#include "game/scenes/MainScene.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

namespace testing_support {

MainSceneRun::MainSceneRun(const std::filesystem::path& dataFolder, unsigned seed,
                           std::optional<game::PictureChoice> startLevel)
    : run(seed, dataFolder), ads(ScriptedAdvertising::Install()) {
    LoadScene(startLevel);
}

// ads binds to *uncalledAds, which works because the class declares uncalledAds before ads and
// members are built in that order.
MainSceneRun::MainSceneRun(std::unique_ptr<engine::AdvertisingClient> advertising,
                           const std::filesystem::path& dataFolder, unsigned seed)
    : run(seed, dataFolder), uncalledAds(std::make_unique<ScriptedAdvertising>()), ads(*uncalledAds) {
    engine::Advertising::SetClient(std::move(advertising));
    LoadScene({});
}

void MainSceneRun::LoadScene(std::optional<game::PictureChoice> startLevel) {
    ShippedContent shipped = ReadShippedContent();
    settings = shipped.settings;
    // Set before the content is moved into Register on the next line.
    shipped.content.startLevel = startLevel;
    engine::SceneManager::LoadScene(game::MainScene::Register(settings, std::move(shipped.content)));
    run.Step(2);
}

bool Shown(const engine::Ref<game::CanvasGroupAnimation>& panel) {
    // A fade still at alpha 0.99 does not count, nor does an empty reference.
    return panel && panel->gameObject()->activeInHierarchy() && panel->Group().alpha == 1 &&
           panel->Group().interactable;
}

void ExpectNoErrors(const MainSceneRun& game) {
    for (const engine::LogLine& line : game.run.log().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
    }
}

bool MainSceneRun::StepUntilShown(const engine::Ref<game::CanvasGroupAnimation>& panel, int maxFrames) {
    return run.StepUntil([&] { return Shown(panel); }, maxFrames);
}

void MainSceneRun::Tap(const engine::GameObject& element) {
    // Qualified because the member Tap hides the free function.
    testing_support::Tap(run, element);
    run.Step(90);
}

} // namespace testing_support
