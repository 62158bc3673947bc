/*
 * Checks the counters that rise with each finished picture, and how the level count paces
 * interstitials and the rate panel. The counter tests solve a real picture and wait for its
 * reveal, while the pacing tests invoke the Finished event directly and so skip the animation.
 * NumFinished covers one run and TotalFinished all runs, both without a prefix, while the level
 * count is saved under pc_LevelCompleted. Starting a scene reports and resets the previous run's
 * count, so values that a test plants go in after the start.
 */
#include "game/gameplay/LevelProgress.h"
#include "engine/platform/AdvertisingClient.h"
#include "engine/store/KeyValueStore.h"
#include "game/ads/AdmobBackground.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameplayScene.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

using namespace engine;
using game::SaveManager;
using testing_support::GameplayScene;
using testing_support::RecordedEvent;

namespace {

// Solves a picture seen from the front and lets the snap and the reveal finish.
void SolveOnce(GameplayScene& scene) {
    // Waits for one finish more than the scene has had so far, so it can be called repeatedly on
    // one scene. A failed ASSERT here leaves only this helper; the calling test carries on.
    scene.EnableRotationWithoutPicture();
    scene.rotate->SetRotation({0, 0, 0});
    ASSERT_TRUE(scene.StepUntilFinished(scene.finishedCount + 1));
}

// Returns the matches in the order they were recorded, so comparing the whole list also checks how
// many there were.
std::vector<RecordedEvent> EventsNamed(const std::vector<RecordedEvent>& events, const std::string& name) {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : events) {
        if (event.name == name) {
            found.push_back(event);
        }
    }
    return found;
}

// A loaded interstitial that notes, at each show, the level count and whether the rate panel was already
// asked to show (it takes input from that moment on).
struct WatchedInterstitial : InterstitialAd {
    struct Shown {
        int level;
        bool ratePanelShowing;
        bool operator==(const Shown&) const = default;
    };
    // References, so Show reads the level count and the panel as they are at that moment. All
    // three objects have to be alive whenever the ad is shown.
    std::vector<Shown>& shows;
    const game::LevelProgress& progress;
    const CanvasGroup& ratePanel;

    WatchedInterstitial(std::vector<Shown>& shows, const game::LevelProgress& progress,
                        const CanvasGroup& ratePanel)
        : shows(shows), progress(progress), ratePanel(ratePanel) {}
    void SetListener(AdListener) override {}
    void LoadAd(const AdRequest&) override {}
    // Being loaded at all times, the ad leaves the decision to the pacing rules alone: a missing
    // show cannot be blamed on loading.
    bool IsLoaded() const override { return true; }
    void Show() override { shows.push_back({progress.levelsCompleted, ratePanel.interactable}); }
};

} // namespace

TEST(CompletionCounters, EachStartReportsThePreviousRunsSolves) {
    testing_support::TempFolder data;
    {
        GameplayScene scene({{0, 0}}, 1, data.path());
        scene.StartUp();
        EXPECT_TRUE(EventsNamed(scene.analytics.events(), "PuzzlesInSession").empty()) << "first start ever";
        // The default of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(KeyValueStore::GetInt("NumFinished", -1), 0);
        for (int i = 0; i < 3; ++i) {
            SolveOnce(scene);
        }
        EXPECT_EQ(scene.rotate->finishedThisRun, 3);
        EXPECT_EQ(EventsNamed(scene.analytics.events(), "PuzzleCompleted3").size(), 1u);
    }
    // The first restart reports the 3 solves above and sets the count back to 0. Nothing is solved
    // before the second, which still sends its event, with 0.
    const std::vector<std::optional<float>> reported = {3.0f, 0.0f};
    for (const std::optional<float>& previousRun : reported) {
        GameplayScene scene({{0, 0}}, 1, data.path());
        scene.run.Step();
        EXPECT_EQ(EventsNamed(scene.analytics.events(), "PuzzlesInSession"),
                  (std::vector<RecordedEvent>{{"PuzzlesInSession", previousRun}}));
        EXPECT_EQ(KeyValueStore::GetInt("NumFinished", -1), 0);
        EXPECT_EQ(KeyValueStore::GetInt("TotalFinished", 0), 3) << "kept across runs, without the prefix";
        // The run counter is stored under its bare name; the level count checked next does use the
        // prefix.
        EXPECT_FALSE(KeyValueStore::HasKey("pc_NumFinished"));
        EXPECT_EQ(scene.progress->levelsCompleted, 3) << "read back from pc_LevelCompleted";
    }
}

TEST(LevelPacing, InterstitialsOnEvenCountsFromFourAndTheRatePanelFirstAtSix) {
    GameplayScene scene;
    std::vector<WatchedInterstitial::Shown> shows;
    // Put in place before the first step and the first finish, so no show goes unrecorded.
    game::AdmobBackground::Instance().interstitial =
        std::make_unique<WatchedInterstitial>(shows, *scene.progress, scene.ratePanel->Group());
    scene.run.Step();
    int ratePanelLevel = 0;
    for (int level = 1; level <= 8; ++level) {
        scene.rotate->Finished().Invoke();
        scene.run.Step();
        // Keeps the first level at which the panel takes input. Nothing here closes the panel
        // again, which is why the show at level 8 also notes true.
        if (ratePanelLevel == 0 && scene.ratePanel->Group().interactable) {
            ratePanelLevel = level;
        }
        EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), level);
    }
    EXPECT_EQ(ratePanelLevel, 6);
    // Level 2 is even but below four, and 5 and 7 are odd, so they show no ad. At 6 the ad already
    // sees the panel asked to show, which fixes the order of the two.
    EXPECT_EQ(shows, (std::vector<WatchedInterstitial::Shown>{{4, false}, {6, true}, {8, true}}))
        << "at level 6 the rate check runs before the interstitial request";
}

TEST(LevelPacing, TheRatePanelShowsOnlyAtTheStoredLevelUntilThePlayerRates) {
    struct Case {
        const char* what;
        int rate;
        std::optional<int> levelRate;
        int levelsBefore;
        bool enabled;
        bool shown;
    };
    // The finish adds one to levelsBefore: 8 becomes 9 and meets LevelRate 9, while 6 becomes 7
    // and has passed 6. The last row saves no LevelRate and reaches 6, where the test above saw
    // the panel, so only the switch holds it back.
    const Case cases[] = {
        {"postponed to level 9", 0, 9, 8, true, true},
        {"rated", 1, 6, 5, true, false},
        {"rated, whatever LevelRate says", 1, 9, 8, true, false},
        {"already past the stored level", 0, 6, 6, true, false},
        {"prompt switched off", 0, std::nullopt, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayScene scene;
        scene.progress->ratePromptEnabled = c.enabled;
        scene.run.Step();
        SaveManager::Set("Rate", c.rate);
        if (c.levelRate) {
            SaveManager::Set("LevelRate", *c.levelRate);
        }
        scene.progress->levelsCompleted = c.levelsBefore;
        scene.rotate->Finished().Invoke();
        EXPECT_EQ(scene.ratePanel->Group().interactable, c.shown);
    }
}

TEST(CompletionCounters, CountersStopAtTheLargestIntInsteadOfWrapping) {
    GameplayScene scene;
    scene.StartUp();
    // Planted after StartUp, because a start reads levelsCompleted back from the store and would
    // undo the last of these.
    KeyValueStore::SetInt("TotalFinished", INT_MAX);
    scene.rotate->finishedThisRun = INT_MAX;
    scene.progress->levelsCompleted = INT_MAX;
    SolveOnce(scene);
    // One more would overflow a signed int, which C++ leaves undefined, so each counter has to be
    // checked before it is raised. The completion event is still sent once, named with the capped
    // number.
    EXPECT_EQ(KeyValueStore::GetInt("TotalFinished", 0), INT_MAX);
    EXPECT_EQ(KeyValueStore::GetInt("NumFinished", 0), INT_MAX);
    EXPECT_EQ(KeyValueStore::GetInt("pc_LevelCompleted", 0), INT_MAX);
    EXPECT_EQ(EventsNamed(scene.analytics.events(), "PuzzleCompleted" + std::to_string(INT_MAX)).size(), 1u);
}
