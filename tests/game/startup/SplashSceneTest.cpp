#include "game/scenes/SplashScene.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/panels/UIController.h"
#include "game/scenes/MainScene.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingSocialNetwork.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/Taps.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::KeyValueStore;
using engine::SceneManager;
using engine::Time;
using game::LumivaroLogoScript;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

const std::filesystem::path& Content = testing_support::ShippedContentFolder();

// The game as the app starts it, headless: the splash of the committed content as build index 0 and the main
// scene after it, with the analytics and social-network clients recorded. Frames of 1/64 s keep the times
// exact.
class GameStart {
public:
    explicit GameStart(const std::filesystem::path& dataFolder = {}) : run(1, dataFolder) {
        run.frameSeconds = 1.0f / 64;
        testing_support::ShippedContent shipped = testing_support::ReadShippedContent();
        settings = shipped.settings;
        EXPECT_EQ(game::SplashScene::Register(settings, Content, shipped.content.texts), 0);
        game::MainScene::Register(settings, std::move(shipped.content));
        SceneManager::LoadScene(0);
        run.Step(2);
    }

    LumivaroLogoScript& Splash() const { return *engine::FindFirstObjectByType<LumivaroLogoScript>(); }
    bool InMainScene() const { return SceneManager::GetActiveScene().name() == game::MainScene::Name; }

    TestEngine run;
    testing_support::AnalyticsRecording analytics;
    testing_support::SocialNetworkRecording socialNetwork;
    game::SceneSettings settings;
};

} // namespace

// A first start: the consent card waits for its Agree button, then the logo plays a round of frames and
// lands, and the main scene follows loadDelay after the tap with its own privacy panel. The splash's consent
// is kept bare, the privacy panel's under the key prefix; the analytics and social-network clients start
// once.
TEST(SplashScene, AFirstStartAgreesOnTheSplashThenTheLogoLandsAndTheMainSceneFollows) {
    GameStart game;
    LumivaroLogoScript& splash = game.Splash();
    ASSERT_TRUE(splash.consentObject->activeSelf());
    EXPECT_FALSE(splash.logoObject->activeSelf());
    auto* agree = splash.consentObject->GetComponentInChildren<engine::Button>();
    ASSERT_NE(agree, nullptr);
    game.run.Step(5 * 64);
    EXPECT_FALSE(game.InMainScene()) << "nothing loads before the consent";

    testing_support::Tap(game.run, *agree->gameObject());
    const double agreed = Time::timeAsDouble();
    EXPECT_FALSE(splash.consentObject->activeSelf());
    EXPECT_TRUE(splash.logoObject->activeSelf());
    const engine::GameObject& frames = *splash.frameImage->gameObject();
    // The logo lands before the main scene comes.
    ASSERT_TRUE(game.run.StepUntil([&] { return !frames.activeSelf(); },
                                   static_cast<int>(game.settings.loadDelay.value() * 64)));
    const double round = static_cast<double>(splash.frames.size()) * splash.frameInterval;
    EXPECT_GE(Time::timeAsDouble() - agreed, round) << "the frames play a whole round";
    EXPECT_LT(Time::timeAsDouble() - agreed, round + 2.0 / 64);
    EXPECT_TRUE(splash.logoImage->gameObject()->activeSelf());
    EXPECT_EQ(splash.logoAnimator->playingClip(), "Explosion");

    ASSERT_TRUE(game.run.StepUntil([&] { return game.InMainScene(); }, 4 * 64));
    EXPECT_EQ(Time::timeAsDouble() - agreed, game.settings.loadDelay);
    game::UIController& ui = game::UIController::Instance();
    ASSERT_TRUE(testing_support::Shown(ui.privacyPanel)) << "a first start asks for the privacy consent too";
    // The panel's button is wired in its start hook, in the scene's first frame.
    game.run.Step();
    testing_support::Tap(
        game.run,
        *ui.privacyPanel->gameObject()->GetComponent<game::StartPrivacyPolicy>()->acceptButton->gameObject());
    game.run.Step(90);
    EXPECT_EQ(KeyValueStore::GetInt("isPolicyAgree"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey(game.settings.keyPrefix.value() + "isPolicyAgree"));
    EXPECT_EQ(KeyValueStore::GetInt(game.settings.keyPrefix.value() + "StartPrivacyPolicy"), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("StartPrivacyPolicy"));
    EXPECT_EQ(game.analytics.client().initializeCount, 1);
    EXPECT_EQ(game.socialNetwork.client().initializeCount, 1);
}

TEST(SplashScene, ALaterStartShowsTheLogoAtOnce) {
    TempFolder data;
    {
        const TestEngine earlier(1, data.path());
        KeyValueStore::SetInt("isPolicyAgree", 1);
    }
    GameStart game(data.path());
    EXPECT_FALSE(game.Splash().consentObject->activeSelf());
    EXPECT_TRUE(game.Splash().logoObject->activeSelf());
    EXPECT_TRUE(game.run.StepUntil([&] { return game.InMainScene(); }, 4 * 64));
}

TEST(SplashScene, ContentThatCannotBeShownIsAnErrorNamingTheFile) {
    EXPECT_TRUE(game::SplashScene::CheckContent(Content, [](const std::filesystem::path&) {
                    return game::DataResult{};
                }).ok);
    const std::filesystem::path frame = Content / "splash" / "frame-2.png";
    const game::DataResult undecodable =
        game::SplashScene::CheckContent(Content, [&](const std::filesystem::path& sprite) {
            return sprite == frame ? game::DataResult::Failure("bad bytes") : game::DataResult{};
        });
    EXPECT_EQ(undecodable.error, frame.string() + ": splash sprite does not decode as an image: bad bytes");
    TempFolder empty;
    const game::DataResult silent = game::SplashScene::CheckContent(
        empty.path(), [](const std::filesystem::path&) { return game::DataResult{}; });
    EXPECT_EQ(silent.error, (empty.path() / "splash" / "logo.ogg").string() + ": the logo sound is missing");
}
