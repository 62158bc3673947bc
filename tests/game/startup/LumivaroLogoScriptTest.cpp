#include "game/startup/LumivaroLogoScript.h"

#include "engine/audio/AudioDevice.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::GameObject;
using engine::KeyValueStore;
using engine::SceneManager;
using engine::Time;
using game::LumivaroLogoScript;

namespace {

constexpr int FrameCount = 5;
constexpr float Interval = 0.13f;

// Counts the one-shot clips; the source plays nothing else here.
class OneShotDevice : public engine::AudioDevice {
public:
    int Play(const std::filesystem::path&, bool, float) override { return -1; }
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool HasSound(int) const override { return false; }
    void PlayOneShot(const std::filesystem::path& clip, float) override { oneShots.push_back(clip); }

    std::vector<std::filesystem::path> oneShots;
};

std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.message);
        }
    }
    return errors;
}

engine::RectTransform* Layout(GameObject* element) {
    return element->AddComponent<engine::RectTransform>();
}

// The splash reduced to what LumivaroLogoScript touches, as build index 0 of a headless run, and an empty
// scene after it. The splash loads in the first frame and starts in the second.
class Splash {
public:
    explicit Splash(bool askConsent = true, float frameSeconds = 1.0f / 64,
                    const std::filesystem::path& dataFolder = {})
        : run(1, dataFolder) {
        run.frameSeconds = frameSeconds;
        engine::AudioDevice::Install(&device);
        SceneManager::AddSceneToBuild("Splash", [this, askConsent](engine::Scene&) { Build(askConsent); });
        SceneManager::AddSceneToBuild("Next", [](engine::Scene&) { GameObject::Create("Next"); });
        SceneManager::LoadScene(0);
        run.Step(2);
    }
    ~Splash() { engine::AudioDevice::Install(nullptr); }

    bool NextSceneActive() const { return SceneManager::GetActiveScene().buildIndex() == 1; }
    // The splash's own BeginSplash, as its agree control calls it, with the game time it was called at.
    void Begin() {
        begun = Time::timeAsDouble();
        script->BeginSplash();
    }
    double SinceBegin() const { return Time::timeAsDouble() - begun; }
    // Steps until the next scene is active; the time since Begin it came at, or -1.
    double StepUntilNextScene(int maxFrames) {
        return run.StepUntil([&] { return NextSceneActive(); }, maxFrames) ? SinceBegin() : -1;
    }

    testing_support::TestEngine run;
    OneShotDevice device;
    LumivaroLogoScript* script = nullptr;
    std::vector<engine::SpriteRef> frames;
    engine::Image* frameImage = nullptr;
    engine::RectTransform* landing = nullptr;
    double begun = 0;

private:
    void Build(bool askConsent) {
        GameObject* object = GameObject::Create("LumivaroLogo");
        object->AddComponent<engine::AudioSource>()->playOnAwake = false;
        script = object->AddComponent<LumivaroLogoScript>();
        script->askConsent = askConsent;
        script->consentObject = GameObject::Create("Consent");
        script->consentObject->SetActive(false);
        GameObject* logo = GameObject::Create("Logo");
        script->logoObject = logo;
        for (int i = 0; i < FrameCount; ++i) {
            frames.push_back(std::make_shared<engine::Sprite>("frame-" + std::to_string(i) + ".png"));
        }
        script->frames = frames;
        GameObject* frameObject = GameObject::Create("Frames");
        frameObject->transform()->SetParent(logo->transform());
        Layout(frameObject);
        frameImage = frameObject->AddComponent<engine::Image>();
        frameImage->sprite = frames.front();
        GameObject* landingObject = GameObject::Create("Landing");
        landingObject->transform()->SetParent(frameObject->transform());
        landing = Layout(landingObject);
        landing->anchoredPosition = {30, -40};
        script->frameImage = frameImage;
        GameObject* logoImage = GameObject::Create("Logo image");
        logoImage->transform()->SetParent(logo->transform());
        Layout(logoImage);
        script->logoImage = logoImage->AddComponent<engine::Image>();
        script->logoSound = "logo.ogg";
        auto* animator = logo->AddComponent<engine::Animator>();
        animator->clips = {{"Explosion", {engine::AnimationTrack::Scale("", std::nullopt, {2, 2, 2}, 1)}}};
        script->logoAnimator = animator;
    }
};

} // namespace

// The first start with askConsent: the consent waits as long as the player does, and the splash's time
// counts from BeginSplash; a second BeginSplash changes nothing.
TEST(LumivaroLogoScript, TheConsentHoldsEverythingBackUntilBeginSplash) {
    Splash splash;
    EXPECT_TRUE(splash.script->consentObject->activeSelf());
    EXPECT_FALSE(splash.script->logoObject->activeSelf());
    splash.run.Step(10 * 64);
    EXPECT_FALSE(splash.NextSceneActive()) << "nothing loads while the consent waits";
    EXPECT_EQ(splash.script->frameIndex(), 0);
    EXPECT_EQ(splash.frameImage->sprite, splash.frames.front());
    EXPECT_FALSE(KeyValueStore::HasKey("isPolicyAgree"));

    splash.Begin();
    EXPECT_FALSE(splash.script->consentObject->activeSelf());
    EXPECT_TRUE(splash.script->logoObject->activeSelf());
    EXPECT_EQ(KeyValueStore::GetInt("isPolicyAgree"), 1);
    splash.run.Step(64);
    splash.script->BeginSplash();
    EXPECT_EQ(splash.StepUntilNextScene(10 * 64), 3);
}

// The consent is asked for only on a first start with askConsent; otherwise the splash begins at once and
// stores the consent.
TEST(LumivaroLogoScript, WithoutAConsentToAskTheSplashBeginsAtOnceAndStoresIt) {
    struct Case {
        const char* name;
        bool askConsent;
        bool storedBefore;
    };
    const Case cases[] = {{"askConsent false on a first start", false, false},
                          {"consent stored by an earlier start", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder data;
        {
            const testing_support::TestEngine earlier(1, data.path());
            if (c.storedBefore) {
                KeyValueStore::SetInt("isPolicyAgree", 1);
            }
        }
        Splash splash(c.askConsent, 1.0f / 64, data.path());
        EXPECT_TRUE(splash.script->logoObject->activeSelf());
        EXPECT_FALSE(splash.script->consentObject->activeSelf());
        EXPECT_EQ(KeyValueStore::GetInt("isPolicyAgree"), 1);
        EXPECT_TRUE(splash.run.StepUntil([&] { return splash.NextSceneActive(); }, 4 * 64));
    }
}

// Each change comes at the first frame at or past a whole number of intervals since BeginSplash, so the
// frames keep time over the rounds. With frames of 0.017 s, waiting an interval from each change instead
// would fall a frame behind by the third change.
TEST(LumivaroLogoScript, TheFramesTurnOnceAnIntervalOfGameTimeAndComeRoundAgain) {
    Splash splash(true, 0.017f);
    splash.Begin();
    std::vector<int> shown;
    while (splash.SinceBegin() < 6.5 * Interval) {
        splash.run.Step();
        const int changes = static_cast<int>(std::floor(splash.SinceBegin() / static_cast<double>(Interval)));
        const int expected = changes % FrameCount;
        ASSERT_EQ(splash.script->frameIndex(), expected) << "at " << splash.SinceBegin() << " s";
        ASSERT_EQ(splash.frameImage->sprite, splash.frames[static_cast<std::size_t>(expected)]);
        if (shown.empty() || shown.back() != expected) {
            shown.push_back(expected);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
}

// The next scene becomes active when it has loaded and loadDelay has passed, whichever comes last. Loads are
// held to stand for a scene that takes long to load: the hold ends before the frame at loadedAt, whose scene
// step then finishes the load.
TEST(LumivaroLogoScript, TheNextSceneBecomesActiveOnceLoadedAndAfterTheDelay) {
    struct Case {
        double loadedAt;
        double activeAt;
    };
    for (const Case c : {Case{1, 3}, Case{5, 5}}) {
        SCOPED_TRACE("loaded at " + std::to_string(c.loadedAt) + " s");
        Splash splash;
        splash.run.engine().world().HoldSceneLoads(true);
        splash.Begin();
        splash.run.StepUntil([&] { return splash.SinceBegin() + splash.run.frameSeconds >= c.loadedAt; });
        EXPECT_FALSE(splash.NextSceneActive());
        splash.run.engine().world().HoldSceneLoads(false);
        EXPECT_EQ(splash.StepUntilNextScene(10 * 64), c.activeAt);
    }
}

TEST(LumivaroLogoScript, AtATimeScaleOfZeroTheFramesStandAndTheNextSceneNeverComes) {
    Splash splash;
    Time::SetTimeScale(0);
    splash.Begin();
    splash.run.Step(20 * 64);
    EXPECT_EQ(splash.script->frameIndex(), 0);
    EXPECT_FALSE(splash.NextSceneActive());
}

TEST(LumivaroLogoScript, EndFrameAnimationLandsTheLogoAndStopsTheFrames) {
    Splash splash;
    splash.Begin();
    splash.run.StepUntil([&] { return splash.script->frameIndex() == 2; });
    splash.script->EndFrameAnimation();
    EXPECT_EQ(splash.device.oneShots, (std::vector<std::filesystem::path>{"logo.ogg"}));
    EXPECT_EQ(splash.script->logoImage->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vector2{30, -40}));
    EXPECT_FALSE(splash.frameImage->gameObject()->activeSelf());
    EXPECT_EQ(splash.script->logoAnimator->playingClip(), "Explosion");
    splash.run.Step(64);
    EXPECT_EQ(splash.script->frameIndex(), 2) << "the frames stopped";
    EXPECT_GT(splash.StepUntilNextScene(4 * 64), 0) << "the load goes on";
}

// Scene wiring that is missing is skipped with an error naming the object, and the splash goes on.
TEST(LumivaroLogoScript, MissingPiecesOfTheSceneAreSkippedWithAnError) {
    Splash splash;
    splash.script->logoAnimator = nullptr;
    splash.script->logoImage = nullptr;
    splash.script->frames.clear();
    splash.Begin();
    splash.run.Step(64);
    EXPECT_EQ(splash.frameImage->sprite, splash.frames.front()) << "without frames the logo stands still";
    splash.script->EndFrameAnimation();
    EXPECT_EQ(Errors(splash.run.log()),
              (std::vector<std::string>{
                  "LumivaroLogoScript on \"LumivaroLogo\": logoImage, or frameImage's first child is "
                  "missing; the logo stays where it is",
                  "LumivaroLogoScript on \"LumivaroLogo\": logoAnimator is missing; \"Explosion\" does not "
                  "play"}));
    EXPECT_GT(splash.StepUntilNextScene(4 * 64), 0);
}

TEST(LumivaroLogoScript, ClearPrefsDeletesEveryKeyOfTheStore) {
    testing_support::TestEngine run;
    KeyValueStore::SetInt("isPolicyAgree", 1);
    KeyValueStore::SetFloat("pc_PositionGallery", 3);
    KeyValueStore::SetString("name", "text");
    LumivaroLogoScript::ClearPrefs();
    for (const char* key : {"isPolicyAgree", "pc_PositionGallery", "name"}) {
        EXPECT_FALSE(KeyValueStore::HasKey(key)) << key;
    }
}
