#pragma once

#include "game/gallery/LevelShortcut.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/settings/SceneSettings.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
} // namespace engine

namespace testing_support {

// The real main scene, from the committed settings and content, in a headless run: a player's view of the
// game for scenario tests. Every sprite counts as decodable (there is no image decoder headless). The
// advertising service is the scripted one, so no ad loads unless the test says so, or the client the run
// is given (the simulated network, say). A run given a data folder continues from it, as a second start of
// the game would.
class MainSceneRun {
public:
    explicit MainSceneRun(const std::filesystem::path& dataFolder = {}, unsigned seed = 1,
                          std::optional<game::PictureChoice> startLevel = {});
    // The advertising service is the client, installed before the scene starts; ads is then a scripted
    // client that nothing calls.
    MainSceneRun(std::unique_ptr<engine::AdvertisingClient> advertising,
                 const std::filesystem::path& dataFolder = {}, unsigned seed = 1);

    // Steps until the panel is fully shown and takes input; false if that does not happen in time.
    bool StepUntilShown(const engine::Ref<game::CanvasGroupAnimation>& panel, int maxFrames = 600);
    // A finger's tap on the element, then the frames until every fade it starts has ended.
    void Tap(const engine::GameObject& element);

    TestEngine run;

private:
    // The scripted client that ads names when the run has another one.
    std::unique_ptr<ScriptedAdvertising> uncalledAds;

public:
    ScriptedAdvertising& ads;
    game::SceneSettings settings;

private:
    void LoadScene(std::optional<game::PictureChoice> startLevel);
};

bool Shown(const engine::Ref<game::CanvasGroupAnimation>& panel);
// A test expectation: the run logged no error.
void ExpectNoErrors(const MainSceneRun& game);

} // namespace testing_support
