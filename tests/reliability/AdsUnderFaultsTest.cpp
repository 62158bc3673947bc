// The real main scene on the simulated ad network when ads do not come as they should: offline, with no
// fill, with five-second loads, and with the network's own thread answering while the frames run. The game
// plays on, each ad kind has at most one request in flight, and every reward the network grants counts
// exactly once, also when the player has left the screen that asked for it.
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GroupsController.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/ui/GameScreen.h"
#include "game/ui/WinScreen.h"
#include "tests/reliability/CountingAdvertising.h"
#include "tests/support/DragDriver.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using engine::AdFormat;
using reliability::CountingAdvertising;
using testing_support::MainSceneRun;
using testing_support::Shown;
using namespace std::chrono_literals;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// Looks the controller up on every call, so no test keeps a reference from an earlier run's scene.
game::UIController& Ui() {
    return game::UIController::Instance();
}

// A data folder whose player accepted the privacy policy on an earlier start, so the game opens on the
// gallery.
void ConsentGiven(const std::filesystem::path& folder) {
    // The path is set first so that the flag lands in this folder. The store is closed before the
    // path is cleared, so the game that starts next opens the folder itself and reads the flag
    // from there.
    engine::Application::SetPersistentDataPath(folder);
    engine::KeyValueStore::SetInt("pc_StartPrivacyPolicy", 1);
    engine::KeyValueStore::Close();
    engine::Application::SetPersistentDataPath({});
}

// The index goes into the picture list unchecked, so the cell must show a picture of the database.
int NeededAds(const game::Cell& cell) {
    return game::DataBaseGetter::Instance()
        .galleryDatabase->pictures[static_cast<std::size_t>(cell.index())]
        .countAdsForOpen;
}

// Reads the saved count straight from the store, not from the cell, so the tests check what is
// kept. Cell 3 has the key "pc_Picture3CountAds"; a key not yet written reads as 0.
int WatchedAds(const game::Cell& cell) {
    return engine::KeyValueStore::GetInt("pc_Picture" + std::to_string(cell.index()) + "CountAds", 0);
}

// Walks the cells from index 0 until CellShowing gives null, so the result is in index order. It
// is a snapshot of pointers the scene owns: a cell that opens later stays in a list taken before.
std::vector<game::Cell*> LockedCells() {
    std::vector<game::Cell*> locked;
    for (int index = 0; game::Cell* cell = game::GroupsController::Instance().CellShowing(index); ++index) {
        if (cell->state() == game::CellState::Locked) {
            locked.push_back(cell);
        }
    }
    return locked;
}

// The game on the simulated network, through a counting client.
struct NetworkGame {
    // Counted runs while the members are still being initialised and may touch only service, which
    // is declared before game. The body then steps the game until the gallery shows, so each test
    // starts there.
    explicit NetworkGame(engine::DesktopAdvertisingSettings network, const std::filesystem::path& data)
        : game(Counted(network), data) {
        EXPECT_TRUE(game.StepUntilShown(Ui().galleryPanel));
    }

    // Loads the scene settings on its own because the client needs the request timeout before the
    // game exists. The caller gets ownership of the client; service keeps only a plain pointer to
    // it for reading the counts.
    std::unique_ptr<engine::AdvertisingClient> Counted(const engine::DesktopAdvertisingSettings& network) {
        game::SceneSettings settings;
        EXPECT_TRUE(game::SceneSettings::Load(Content / "settings.json", settings).ok);
        auto counting = std::make_unique<CountingAdvertising>(
            std::make_unique<engine::DesktopAdvertising>(network), settings.adRequestTimeout.value());
        service = counting.get();
        return counting;
    }

    // A slow drag brings the element's centre to the middle of the screen, as a player scrolls to it; the
    // finger rests before it lifts so that the content does not glide on.
    void ScrollIntoView(const engine::GameObject& element) {
        // The distance is signed: positive when the element lies at a smaller y than the middle,
        // so adding it to the finger's position drags the element towards the middle from either
        // side.
        const engine::Vector2 middle = testing_support::ScreenMiddle();
        const float distance = middle.y - engine::Canvas::ScreenCentreOf(element).y;
        constexpr int Steps = 20;
        engine::EventSystem::Press(middle);
        game.run.Step();
        for (int step = 1; step <= Steps; ++step) {
            // The finger moves an equal part each frame: for a distance of 400 it is 20 further
            // after each of the 20 steps and exactly 400 away after the last.
            engine::EventSystem::Move(middle +
                                      engine::Vector2{0, distance * static_cast<float>(step) / Steps});
            game.run.Step();
        }
        game.run.Step(10);
        // Lifts at the very point the last move reached, so the release adds no movement of its
        // own.
        engine::EventSystem::Release(middle + engine::Vector2{0, distance});
        game.run.Step();
    }

    // The scroll comes first because the tap goes to the cell's place on the screen, and a cell
    // further down the gallery may lie outside it.
    void TapCell(game::Cell& cell) {
        ScrollIntoView(*cell.gameObject());
        game.Tap(*cell.gameObject());
    }

    // Counts 60 frames to a second and drops a part of a frame: 4.5 seconds are 270 steps. The
    // seconds are the game's, not the clock's, so a network on its own thread does not wait for
    // them.
    void StepSeconds(double seconds) { game.run.Step(static_cast<int>(seconds * 60)); }

    // A press and release on the cloud, which starts the hint timer.
    void TapTheCloud() { testing_support::TapAt(game.run, testing_support::ScreenMiddle()); }

    void ExpectNoErrors() const {
        for (const engine::LogLine& line : game.run.log().Lines()) {
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.message;
        }
    }

    // Reads the counts of the whole run so far, so one call at the end of a test covers all of it.
    void ExpectNoOverlappingRequests() const {
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            EXPECT_EQ(service->counts(format).overlapping, 0) << "ad kind " << static_cast<int>(format);
        }
    }

    // Must stay declared before game. Members are initialised in this order, and Counted sets the
    // pointer while game is being built; declared after game, the nullptr here would overwrite it.
    CountingAdvertising* service = nullptr;
    MainSceneRun game;
};

// The fixed seed keeps the network's random choices the same from run to run. Tests change the
// other settings on the copy they get.
engine::DesktopAdvertisingSettings OnTheMainThread() {
    engine::DesktopAdvertisingSettings network;
    network.thread = engine::AdNetworkThread::Main;
    network.seed = 11;
    return network;
}

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct NoAdsCase {
    const char* name;
    bool offline;
    double fillRate;
};

class WithoutAds : public ::testing::TestWithParam<NoAdsCase> {};

} // namespace

// Plays a level to its end, waits for a hint in a second one and taps a locked picture, then
// checks the request counts over all the time this took.
TEST_P(WithoutAds, TheGamePlaysOnAndAsksForEachKindOnceASecond) {
    testing_support::TempFolder data;
    ConsentGiven(data.path());
    engine::DesktopAdvertisingSettings network = OnTheMainThread();
    network.offline = GetParam().offline;
    network.fillRate = GetParam().fillRate;
    NetworkGame ads(network, data.path());
    MainSceneRun& game = ads.game;

    ads.TapCell(*game::GroupsController::Instance().CellShowing(0));
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    // The drag below has to wait until the picture can be turned; 600 frames allow ten seconds for
    // it.
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    testing_support::DragDriver driver(game.run);
    ASSERT_TRUE(driver.DragTo(game.settings.targetAngles.front()));
    ASSERT_TRUE(game.StepUntilShown(Ui().winPanel)) << "the level ends as ever";
    game.Tap(*game::WinScreen::Instance().continueButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    ads.TapCell(*game::GroupsController::Instance().CellShowing(1));
    ASSERT_TRUE(game.StepUntilShown(Ui().gamePanel));
    game::GameScreen& screen = game::GameScreen::Instance();
    ASSERT_TRUE(game.run.StepUntil([] { return game::PictureRotate::Instance().RotationEnabled(); }, 600));
    ads.TapTheCloud();
    // Without this check the missing hint below would prove nothing, as a timer that never started
    // offers none either.
    ASSERT_TRUE(screen.hintTimerRunning);
    ads.StepSeconds(screen.hintDelay + 2);
    EXPECT_FALSE(screen.hintOffered) << "no hint without a rewarded ad";
    game.Tap(*screen.homeButton->gameObject());
    ASSERT_TRUE(game.StepUntilShown(Ui().galleryPanel));

    const std::vector<game::Cell*> locked = LockedCells();
    ASSERT_FALSE(locked.empty());
    game::Cell& cell = *locked.front();
    ads.TapCell(cell);
    game::AdsManager& manager = game::AdsManager::Instance();
    ASSERT_TRUE(manager.pendingPanel->gameObject()->activeSelf()) << "the player learns that no ad played";
    game.Tap(*manager.pendingPanel->transform()->Find("Close")->gameObject());
    EXPECT_FALSE(manager.pendingPanel->gameObject()->activeSelf());
    EXPECT_EQ(cell.state(), game::CellState::Locked);
    EXPECT_EQ(WatchedAds(cell), 0);
    EXPECT_TRUE(Shown(Ui().galleryPanel));

    const double seconds = engine::Time::unscaledTimeAsDouble();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE("ad kind " + std::to_string(static_cast<int>(format)));
        const CountingAdvertising::Counts counts = ads.service->counts(format);
        // One request a second, give or take one for where in its second the run stops: after 40
        // seconds, 39 to 41 requests.
        EXPECT_GE(counts.requests, seconds - 1);
        EXPECT_LE(counts.requests, seconds + 1);
        EXPECT_EQ(counts.loaded, 0);
        EXPECT_GE(counts.failed, counts.requests - 1) << "all but the one in flight have failed";
        EXPECT_EQ(counts.shows, 0);
    }
    EXPECT_EQ(ads.service->counts(AdFormat::Banner).requests, 1) << "the banner is asked for once";
    ads.ExpectNoOverlappingRequests();
    ads.ExpectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Network, WithoutAds,
                         ::testing::Values(NoAdsCase{"offline", true, 0.9}, NoAdsCase{"no_fill", false, 0}),
                         [](const ::testing::TestParamInfo<NoAdsCase>& info) { return info.param.name; });

// Loads take five seconds and videos three, both longer than the one second between requests, so a
// request repeated too early would show up in the counts.
TEST(SlowAds, AFiveSecondLoadIsWaitedForAndItsRewardCountsOnce) {
    testing_support::TempFolder data;
    ConsentGiven(data.path());
    engine::DesktopAdvertisingSettings network = OnTheMainThread();
    network.loadLatency = 5000ms;
    network.fillRate = 1;
    network.showLength = 3000ms;
    NetworkGame ads(network, data.path());
    MainSceneRun& game = ads.game;
    const auto requests = [&](AdFormat format) { return ads.service->counts(format).requests; };

    // Steps to 4.5 seconds since the start, whatever opening the gallery took: after 1.5 seconds,
    // 3 remain, or 180 frames. The gallery must be up before that. Several request intervals have
    // passed by then, but the five-second load has not ended.
    ads.StepSeconds(4.5 - engine::Time::unscaledTimeAsDouble());
    EXPECT_EQ(requests(AdFormat::Interstitial), 1);
    EXPECT_EQ(requests(AdFormat::Rewarded), 1);
    EXPECT_FALSE(game::AdsManager::IsRewardedReady());
    // Sixty frames lead to about 5.5 seconds, just past the end of the load.
    ASSERT_TRUE(game.run.StepUntil([] { return game::AdsManager::IsRewardedReady(); }, 60));
    ads.StepSeconds(10);
    EXPECT_EQ(requests(AdFormat::Interstitial), 1) << "a loaded ad is not asked for again";
    EXPECT_EQ(requests(AdFormat::Rewarded), 1);

    std::vector<game::Cell*> locked = LockedCells();
    ASSERT_FALSE(locked.empty());
    game::Cell& cell = *locked.front();
    ads.TapCell(cell);
    EXPECT_EQ(ads.service->counts(AdFormat::Rewarded).shows, 1);
    EXPECT_TRUE(engine::AdOverlay::Current().fullScreen) << "the video plays";
    // Just over the one second between requests, and well within the three-second video.
    ads.StepSeconds(1.1);
    EXPECT_EQ(requests(AdFormat::Rewarded), 2) << "the next video is asked for once this one shows";
    // About two seconds of the video are left; 240 frames allow four.
    ASSERT_TRUE(game.run.StepUntil([] { return !engine::AdOverlay::Current().fullScreen; }, 240));
    game.run.Step(2);
    EXPECT_EQ(WatchedAds(cell), 1);
    EXPECT_TRUE(game::AdsManager::Instance().grantedPanel->gameObject()->activeSelf());
    // Long enough for the second video's five-second load to end, and for a reward delivered twice
    // to show.
    ads.StepSeconds(10);
    EXPECT_EQ(WatchedAds(cell), 1) << "one reward, counted once";
    EXPECT_EQ(ads.service->counts(AdFormat::Rewarded).rewards, 1);
    EXPECT_EQ(requests(AdFormat::Rewarded), 2) << "the next video loaded in five seconds";
    ads.ExpectNoOverlappingRequests();
    ads.ExpectNoErrors();
}

namespace {

// With a thread of its own the network answers in real time, so tests have to sleep as well as
// step frames.
engine::DesktopAdvertisingSettings OnItsOwnThread(std::chrono::milliseconds latency,
                                                  std::chrono::milliseconds showLength, double fillRate) {
    engine::DesktopAdvertisingSettings network;
    network.thread = engine::AdNetworkThread::Own;
    network.loadLatency = latency;
    network.showLength = showLength;
    network.fillRate = fillRate;
    network.seed = 5;
    return network;
}

// Steps frames while the network's thread works; the limit only keeps a broken build from hanging.
template <class Condition> bool StepWhileTheNetworkWorks(MainSceneRun& game, Condition condition) {
    // The condition is tested before each frame, so one that already holds costs no step. At a
    // sleep of at least 1 ms a frame, the limit comes after five seconds or more.
    for (int frame = 0; frame < 5000 && !condition(); ++frame) {
        game.run.Step();
        std::this_thread::sleep_for(1ms);
    }
    // Asks once more, so a condition met by the very last frame still counts.
    return condition();
}

} // namespace

TEST(AdsOnTheNetworksThread, ARewardEarnedWhileThePlayerIsAwayCountsOnce) {
    testing_support::TempFolder data;
    ConsentGiven(data.path());
    NetworkGame ads(OnItsOwnThread(20ms, 2000ms, 1), data.path());
    MainSceneRun& game = ads.game;
    ASSERT_TRUE(StepWhileTheNetworkWorks(game, [] { return game::AdsManager::IsRewardedReady(); }));

    game::Cell* cell = nullptr;
    for (game::Cell* candidate : LockedCells()) {
        // One reward must leave the cell locked, as the checks at the end expect; a picture that
        // needs a single ad would open.
        if (NeededAds(*candidate) >= 2) {
            cell = candidate;
            break;
        }
    }
    ASSERT_NE(cell, nullptr);
    ads.TapCell(*cell);
    ASSERT_EQ(ads.service->counts(AdFormat::Rewarded).shows, 1);

    // The player leaves the game while the video plays on, and the network grants the reward meanwhile.
    game.run.engine().SendApplicationPause(true);
    // Sleeps without stepping a frame, so only the network moves on. The limit is ten seconds for
    // a video of two.
    for (int wait = 0; wait < 1000 && engine::AdOverlay::Current().fullScreen; ++wait) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(engine::AdOverlay::Current().fullScreen) << "the video never ended";
    // The overlay clears just before the network sends the video's last callbacks.
    std::this_thread::sleep_for(50ms);
    // The network has granted the reward while the game has not yet counted it; the two checks
    // together show that it is held back, not lost.
    ASSERT_EQ(ads.service->counts(AdFormat::Rewarded).rewards, 1);
    EXPECT_EQ(WatchedAds(*cell), 0) << "nothing happens in the game while it is away";
    game.run.engine().SendApplicationPause(false);

    game.run.Step(2);
    EXPECT_EQ(WatchedAds(*cell), 1) << "the reward counts once the game is back";
    game::AdsManager& manager = game::AdsManager::Instance();
    ASSERT_TRUE(manager.grantedPanel->gameObject()->activeSelf());
    game.run.Step(300);
    EXPECT_EQ(WatchedAds(*cell), 1) << "and only once";

    game.Tap(*manager.grantedPanel->transform()->Find("Done")->gameObject());
    EXPECT_EQ(cell->state(), game::CellState::Locked);
    EXPECT_EQ(cell->lockGroup->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text,
              "1/" + std::to_string(NeededAds(*cell)));
    // Relies on the content having an open picture right after the chosen locked one.
    game::Cell& open = *game::GroupsController::Instance().CellShowing(cell->index() + 1);
    ASSERT_EQ(open.state(), game::CellState::Open);
    game.Tap(*open.gameObject());
    EXPECT_TRUE(game.StepUntilShown(Ui().gamePanel)) << "the game plays on";
    EXPECT_EQ(ads.service->counts(AdFormat::Rewarded).rewards, 1);
    ads.ExpectNoOverlappingRequests();
    ads.ExpectNoErrors();
}

// Loads of 2 ms, videos of 30 ms and a fill rate of one half make answers arrive between and
// during frames, in no fixed order. The checks therefore compare totals and expect no exact number
// of rewards.
TEST(AdsOnTheNetworksThread, AnswersRacingTheFramesKeepOneRequestPerKindAndCountEveryRewardOnce) {
    testing_support::TempFolder data;
    ConsentGiven(data.path());
    NetworkGame ads(OnItsOwnThread(2ms, 30ms, 0.5), data.path());
    MainSceneRun& game = ads.game;
    const auto rewards = [&] { return ads.service->counts(AdFormat::Rewarded).rewards; };

    // A player who asks for an ad on a locked picture whenever none covers the screen, and closes every
    // third video early with the back key.
    int asked = 0;
    // Ends at eight rewards, or after 3000 frames if the network grants fewer.
    for (int frame = 0; frame < 3000 && rewards() < 8; ++frame) {
        game.run.Step();
        if (engine::AdOverlay::Current().fullScreen) {
            // The count includes the video now showing, so the third, the sixth and so on are
            // closed.
            if (ads.service->counts(AdFormat::Rewarded).shows % 3 == 0) {
                engine::AdOverlay::Back();
            }
            continue;
        }
        // Collected anew each frame, as a picture that got its last ad is no longer locked.
        const std::vector<game::Cell*> locked = LockedCells();
        if (locked.empty()) {
            break;
        }
        // Takes the locked cells in turn: with five of them, the eighth request (asked is 7) goes
        // to index 2. Calling the handler directly needs no scrolling, so the game can be asked on
        // every free frame.
        locked[static_cast<std::size_t>(asked++) % locked.size()]->OnCellTapped();
    }
    // The loop can end while a video still plays; its reward has to arrive before the totals are
    // compared.
    ASSERT_TRUE(StepWhileTheNetworkWorks(game, [] { return !engine::AdOverlay::Current().fullScreen; }));
    // The overlay clears just before the network sends the video's last callbacks.
    std::this_thread::sleep_for(50ms);
    game.run.Step(5);

    // With no reward at all the comparison below would hold as 0 equals 0.
    EXPECT_GT(rewards(), 0) << "no video played to its end";
    int counted = 0;
    // Goes over all cells, not just the locked ones, since the ads watched for a picture that has
    // opened belong to the total too.
    for (int index = 0; game::Cell* cell = game::GroupsController::Instance().CellShowing(index); ++index) {
        counted += WatchedAds(*cell);
    }
    EXPECT_EQ(counted, rewards()) << "every reward the network granted counts once";
    ads.ExpectNoOverlappingRequests();
    ads.ExpectNoErrors();
}
