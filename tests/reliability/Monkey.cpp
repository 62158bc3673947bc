/*
 * Plays the game's main scene with random input under one of two ad networks and checks a set of
 * rules after each frame. In each pass of Play the network acts first, then the monkey makes or
 * continues one action, then the scene steps, then the rules are checked. Listeners on the store,
 * the ads facade and the picture note what happened during the step, and the checks read those
 * notes afterwards. A broken rule is thrown as Broken, which ends the run and becomes a report
 * with the seed and frame. Network stands between the monkey and the scene, since a full-screen ad
 * takes presses and the back key before the game can.
 */
#include "tests/reliability/Monkey.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "game/ads/AdmobBackground.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/DragPlanner.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/settings/GameSettings.h"
#include "game/ui/GameScreen.h"
#include "tests/reliability/CountingAdvertising.h"
#include "tests/reliability/StoreFile.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/RecordingAddressOpener.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace reliability {

namespace {

using engine::AdFormat;
using engine::Vector2;
using testing_support::ScriptedAdvertising;
using Callback = ScriptedAdvertising::Callback;

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";

// A broken rule ends the run; Play reports it with the seed and the frame.
struct Broken {
    std::string rule;
};

// Throws at the first false condition, so the checks after it in the same frame do not run. The
// rule text is built by the caller even when the condition holds, so it must not depend on the
// failure, such as by reading an optional that may be empty.
void Require(bool holds, const std::string& rule) {
    if (!holds) {
        throw Broken{rule};
    }
}

// Read afresh on each call, because Resize changes the screen in the middle of a run; a size kept
// from an earlier frame could put presses off the screen.
Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The far edges are excluded: on a screen 1080 wide, x = 1079.5 is on it and x = 1080 is not.
bool OnScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < ScreenSize().x && point.y < ScreenSize().y;
}

// The ad network as the monkey meets it: what it does of its own accord each frame, and the presses and
// back key it takes from the game while a full-screen ad covers it.
class Network {
public:
    virtual ~Network() = default;
    virtual void Act(std::mt19937& random) = 0;
    // True means the ad swallowed the press, and the caller must then send nothing of it to the
    // game's event system.
    virtual bool TakesPress(Vector2 at) = 0;
    virtual bool TakesBack() = 0;
    // Rewards granted, and whether any was sent since the last frame the facade could raise it in.
    virtual int rewardsGranted() const = 0;
    // Chooses between the two reward rules of CheckAds: when true, raised rewards may lag behind
    // granted ones; when false, the two counts must be equal after each frame.
    virtual bool RewardsMayBeOnTheirWay() const = 0;
};

// The scripted service, played here: it answers each pending request after a while, loaded or failed, goes
// offline and online, and plays every ad it is asked to show for a random time, granting a video's reward
// at its end three times in four; the back key closes an ad early, without a reward.
class ScriptedNetwork : public Network {
public:
    // Keeps references only, so the service and the counting wrapper around it must outlive any
    // call made here. MakeClient hands both to the scene and gives this object their addresses.
    ScriptedNetwork(ScriptedAdvertising& service, const CountingAdvertising& counts)
        : service(service), counts(counts) {}

    // Runs before the monkey's action in each frame, so a show requested during the last step is
    // already covering the game when the next press is made. The order of the draws matters for
    // replaying a seed, because the same generator also picks the monkey's actions.
    void Act(std::mt19937& random) override {
        std::uniform_real_distribution<double> chance(0, 1);
        // With one chance in 900 per frame, the network changes state about once in 900 frames on
        // average.
        if (chance(random) < 1.0 / 900) {
            offline = !offline;
            service.SetOffline(offline);
        }
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            // Each pending request has one chance in 90 per frame of an answer, so it waits about
            // 90 frames on average. Testing pending first means no callback is sent for a kind
            // that has no request, and no random number is drawn for it.
            if (counts.counts(format).pending && chance(random) < 1.0 / 90) {
                service.Send(format, chance(random) < 0.7 ? Callback::Loaded : Callback::FailedToLoad);
            }
        }
        // While an ad plays, the return below keeps a second show from starting over it; a show
        // counted meanwhile is picked up in a later frame, because showsSeen still lags behind.
        if (showing) {
            if (--framesLeft <= 0) {
                EndShow(chance(random) < 0.75);
            }
            return;
        }
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            const int shows = counts.counts(format).shows;
            // The counts only tell how many shows were asked for, so a new one is found by
            // comparing with the last number seen. A format not yet in the map starts from 0, so
            // its first show, 1 > 0, is noticed.
            if (shows > showsSeen[format]) {
                showsSeen[format] = shows;
                showing = format;
                framesLeft = std::uniform_int_distribution(30, 600)(random);
                service.Send(format, Callback::Opening);
                if (format == AdFormat::Rewarded) {
                    service.Send(format, Callback::Started);
                }
                // Returns after starting one ad, so an interstitial and a rewarded ad asked for
                // together play one after the other.
                return;
            }
        }
    }

    bool TakesPress(Vector2) override {
        // Leaving the application is reported once per show, on the first press; later presses on
        // the same ad are swallowed without a callback.
        if (showing && !leftFromShow) {
            leftFromShow = true;
            service.Send(*showing, Callback::LeavingApplication);
        }
        return showing.has_value();
    }

    bool TakesBack() override {
        if (!showing) {
            return false;
        }
        EndShow(false);
        return true;
    }

    int rewardsGranted() const override { return rewards; }
    bool RewardsMayBeOnTheirWay() const override { return false; }

private:
    // The reward goes out before Closed, and the state is cleared last because both sends still
    // read the format being shown. Callers must have an ad showing, since the optional is
    // dereferenced unchecked.
    void EndShow(bool watchedToEnd) {
        if (watchedToEnd && *showing == AdFormat::Rewarded) {
            service.Send(AdFormat::Rewarded, Callback::Rewarded);
            ++rewards;
        }
        service.Send(*showing, Callback::Closed);
        showing.reset();
        leftFromShow = false;
    }

    ScriptedAdvertising& service;
    const CountingAdvertising& counts;
    bool offline = false;
    std::optional<AdFormat> showing;
    int framesLeft = 0;
    bool leftFromShow = false;
    // How many shows of each format have already been started here, compared with the running
    // count of shows asked for.
    std::map<AdFormat, int> showsSeen;
    int rewards = 0;
};

// The simulated network, whose ads play on the overlay: presses and the back key go to it first, as the
// desktop backend hands them over.
class SimulatedNetwork : public Network {
public:
    explicit SimulatedNetwork(const CountingAdvertising& counts) : counts(counts) {}

    void Act(std::mt19937&) override {}
    bool TakesPress(Vector2 at) override {
        const Vector2 size = ScreenSize();
        // The overlay counts y from the top while the event system counts it from the bottom, so y
        // is flipped: on a screen 1000 high, a press at y = 200 reaches the overlay at y = 800.
        return engine::AdOverlay::Press({at.x, size.y - at.y}, size.x, size.y);
    }
    bool TakesBack() override { return engine::AdOverlay::Back(); }
    int rewardsGranted() const override { return counts.counts(AdFormat::Rewarded).rewards; }
    // Here the grant count comes from the counting wrapper, and it can be ahead of the facade's
    // event when the frame is checked.
    bool RewardsMayBeOnTheirWay() const override { return true; }

private:
    const CountingAdvertising& counts;
};

// One panel of UIController as a frame left it.
struct PanelState {
    bool active = false;
    float alpha = 0;
    bool interactable = false;
    bool blocksRaycasts = false;

    // Leaves alpha out on purpose of the comparison in CheckSettled, which needs input and
    // visibility as two separate facts.
    bool TakesInput() const { return active && interactable; }
};

constexpr std::size_t PanelCount = 7;
// The screens come first; the popups, the rate prompt and the settings panel, may sit over one of them.
constexpr std::array<const char*, PanelCount> PanelNames{"privacy", "gallery", "game",    "win",
                                                         "puzzle",  "rate",    "settings"};
// Indices 0 to 4 are screens and 5 and 6 are popups. The rules that count screens stop at this
// index, so a new screen must be inserted before it and this number raised.
constexpr std::size_t FirstPopup = 5;

// The order must match PanelNames and the split at FirstPopup, because the checks pair the two
// arrays by index. The settings panel is not a member of UIController, so it is found through the
// GameSettings object.
std::array<engine::Ref<game::CanvasGroupAnimation>, PanelCount> Panels() {
    const game::UIController& ui = game::UIController::Instance();
    return {ui.privacyPanel,
            ui.galleryPanel,
            ui.gamePanel,
            ui.winPanel,
            ui.puzzlePanel,
            ui.ratePanel,
            game::GameSettings::Instance().gameObject()->GetComponent<game::CanvasGroupAnimation>()};
}

// A saved value and the values it may take.
struct SavedValue {
    std::string name;
    game::KeyScope scope;
    // Gives nothing when the value is allowed or not stored, otherwise a sentence naming the
    // fault.
    std::function<std::optional<std::string>()> check;
};

// Builds a check that runs later and many times, so the lambda holds its own copies of the key,
// the range text and the predicate.
template <class Rule> SavedValue IntValue(const game::SaveKey<int>& key, std::string range, Rule inRange) {
    return {key.name(), key.scope(), [key, range, inRange]() -> std::optional<std::string> {
                if (!key.IsSet()) {
                    return std::nullopt;
                }
                // A read falls back to its default when the stored value is not an integer, so two
                // reads with different defaults disagree exactly then. A stored 5 reads 5 twice; a
                // stored text reads INT_MIN and then INT_MAX.
                const int value = key.Get(INT_MIN);
                if (value != key.Get(INT_MAX)) {
                    return key.name() + " is stored, but not as an integer";
                }
                if (!inRange(value)) {
                    return key.name() + " is " + std::to_string(value) + ", outside " + range;
                }
                return std::nullopt;
            }};
}

SavedValue Flag(const game::SaveKey<int>& key) {
    return IntValue(key, "{0, 1}", [](int value) { return value == 0 || value == 1; });
}

SavedValue Counter(const game::SaveKey<int>& key, int lowest = 0) {
    return IntValue(key, "[" + std::to_string(lowest) + ", ...]",
                    [lowest](int value) { return value >= lowest; });
}

SavedValue Position(const game::SaveKey<float>& key) {
    return {key.name(), key.scope(), [key]() -> std::optional<std::string> {
                if (!key.IsSet()) {
                    return std::nullopt;
                }
                // The same two-default test as for integers, with -1 and -2. A stored -1 still
                // passes, since both reads return it.
                const float value = key.Get(-1);
                if (value != key.Get(-2)) {
                    return key.name() + " is stored, but not as a float";
                }
                // NaN never gets this far, as it differs from itself in the comparison above;
                // infinities are what this line catches.
                if (!std::isfinite(value)) {
                    return key.name() + " is " + std::to_string(value) + ", not a finite position";
                }
                return std::nullopt;
            }};
}

// Counts the non-zero cells of the picture's grid, since a zero cell places no pixel. The result
// is compared with PlacedPixels, so both must agree on what counts as a pixel.
int PixelCount(const game::Palette& record) {
    int count = 0;
    for (const game::GridElement& column : record.twoGrid) {
        count += static_cast<int>(std::count_if(column.gridElements.begin(), column.gridElements.end(),
                                                [](auto v) { return v != 0; }));
    }
    return count;
}

// The pixels under the root, however grouped: every descendant but the group objects.
int PlacedPixels(const engine::Transform& root) {
    int count = 0;
    for (int i = 0; i < root.childCount(); ++i) {
        const engine::Transform& child = *root.GetChild(i);
        // A group object adds 0 but is still searched. A root with two groups of three pixels
        // gives (0 + 3) + (0 + 3) = 6, the same as six pixels placed directly under it.
        count += (child.gameObject()->name == "Parent" ? 0 : 1) + PlacedPixels(child);
    }
    return count;
}

// Buttons and switches.
void CollectButtons(const engine::Transform& parent, std::vector<engine::Ref<engine::Selectable>>& buttons) {
    for (int i = 0; i < parent.childCount(); ++i) {
        const engine::Transform& child = *parent.GetChild(i);
        // Inactive objects are collected too, because panels hidden at the start may open later;
        // whether a button can be pressed is decided at the moment of the tap by OnView.
        if (auto* button = child.gameObject()->GetComponent<engine::Selectable>()) {
            buttons.emplace_back(button);
        }
        CollectButtons(child, buttons);
    }
}

// True when a player could see and press the button now. The canvas group tests take in the groups
// above it, so a button inside a faded or blocked panel is left out even though its own flags are
// set.
bool OnView(const engine::Selectable& button) {
    const engine::GameObject& object = *button.gameObject();
    return object.activeInHierarchy() && button.enabled() && button.interactable &&
           engine::CanvasGroup::IsInteractable(object) && engine::CanvasGroup::BlocksRaycasts(object) &&
           engine::CanvasGroup::EffectiveAlpha(object) > 0 &&
           OnScreen(engine::Canvas::ScreenCentreOf(object));
}

} // namespace

// Holds the scene, the monkey's state and the notes the rules compare between frames. Its
// listeners capture this, so a Player must stay at one address for its whole life; Monkey keeps it
// behind a pointer.
class Monkey::Player {
public:
    // The member initialiser of game calls MakeClient, which already reads options and writes
    // keyPrefix, network and counting. The rest of the constructor needs the finished scene.
    explicit Player(MonkeyRun run) : options(run), random(run.seed), game(MakeClient(), {}, run.seed) {
        // Drops what was logged while the scene was being built, so the log rule covers only the
        // frames of the run.
        game.run.log().Clear();
        // Only a flag is raised inside the commit; the saved values are read in Check, after the
        // frame's changes are all made.
        engine::KeyValueStore::SetCommitListener([this] { savedChanged = true; });
        game::AdmobBackground& facade = game::AdmobBackground::Instance();
        facade.RewardEarned().AddPersistentListener(
            facade, [this](const engine::AdSender&, const engine::Reward&) { ++rewardsRaised; });
        CollectButtons(*engine::FindFirstObjectByType<engine::Canvas>()->transform(), buttons);
        for (const game::PictureDataBase* database :
             {game::DataBaseGetter::Instance().galleryDatabase.get(),
              game::DataBaseGetter::Instance().puzzleDatabase.get(),
              game::DataBaseGetter::Instance().tutorialDatabase.get()}) {
            for (const game::Palette& record : database->pictures) {
                // Collects the possible pixel counts of the pictures in the three databases;
                // CheckPixels accepts no other number of placed pixels.
                pictureSizes.insert(PixelCount(record));
            }
        }
        MakeSavedValues();
        WatchLevels();
    }

    std::optional<std::string> Play() {
        // Declared outside the try block so that the report can name the frame. A rule broken in
        // the closing checks is reported with the full frame count.
        int frame = 0;
        try {
            // Checks the values the run starts from, since inside the loop they are read again
            // only after a commit.
            CheckSavedValues();
            for (; frame < options.frames; ++frame) {
                network->Act(random);
                Act();
                game.run.Step();
                Check();
            }
            // Lifts a finger still down at the end and gives the scene one more step to handle the
            // release before the stored file is read.
            EndGesture();
            game.run.Step();
            CheckStoredKeys();
        } catch (const Broken& broken) {
            std::ostringstream report;
            report << "seed " << options.seed << ", frame " << frame << ": " << broken.rule;
            return report.str();
        }
        return std::nullopt;
    }

    // Lists the places and actions a run got to, so that a pass which never reached the game
    // screen or an ad can be told from one that did. Both come from ordered containers, so the
    // lists are alphabetical.
    std::string Summary() const {
        std::ostringstream summary;
        summary << "seed " << options.seed << ", " << options.frames << " frames; reached:";
        for (const std::string& place : reached) {
            summary << " " << place;
        }
        summary << "; levels completed " << game::SaveKeys::LevelCompleted.Get() << ", rewarded ads shown "
                << counting->counts(AdFormat::Rewarded).shows << ", interstitials shown "
                << counting->counts(AdFormat::Interstitial).shows << ", rewards " << rewardsRaised
                << "; actions:";
        for (const auto& [action, count] : actions) {
            summary << " " << action << " " << count;
        }
        return summary.str();
    }

private:
    enum class GestureKind { None, Drag, Solve };

    // Runs while the members are still being initialised, so it may touch only those declared
    // before game.
    std::unique_ptr<engine::AdvertisingClient> MakeClient() {
        game::SceneSettings settings;
        game::SceneSettings::Load(Content / "settings.json", settings);
        keyPrefix = settings.keyPrefix.value();
        std::unique_ptr<CountingAdvertising> client;
        if (options.network == MonkeyRun::Network::Scripted) {
            auto service = std::make_unique<ScriptedAdvertising>();
            // The reference is taken before ownership moves into the counting wrapper. Moving the
            // pointer does not move the service, so the reference stays valid while the client
            // lives.
            ScriptedAdvertising& scripted = *service;
            client =
                std::make_unique<CountingAdvertising>(std::move(service), settings.adRequestTimeout.value());
            network = std::make_unique<ScriptedNetwork>(scripted, *client);
        } else {
            engine::DesktopAdvertisingSettings simulated;
            // The simulated network works on its own thread, so its grants and the frames are not
            // in step; this is why its rewards are checked with the looser rule in CheckAds.
            simulated.thread = engine::AdNetworkThread::Own;
            simulated.loadLatency = std::chrono::milliseconds(40);
            simulated.fillRate = 0.6;
            simulated.showLength = std::chrono::milliseconds(1200);
            simulated.seed = options.seed;
            client = std::make_unique<CountingAdvertising>(
                std::make_unique<engine::DesktopAdvertising>(simulated), settings.adRequestTimeout.value());
            network = std::make_unique<SimulatedNetwork>(*client);
        }
        // A plain pointer to an object the scene will own through the returned client; it is good
        // only as long as game is.
        counting = client.get();
        return client;
    }

    // --- The monkey's actions ---

    void Act() {
        // During a pause the monkey does nothing, while the scene is still stepped and the network
        // still acts. With pausedFrames at 1, the application resumes on the very next frame.
        if (pausedFrames > 0) {
            if (--pausedFrames == 0) {
                game.run.engine().SendApplicationPause(false);
            }
            return;
        }
        // A gesture runs to its end before another action is drawn, so a pause, resize or language
        // change never falls between its press and release.
        if (gesture != GestureKind::None) {
            ContinueGesture();
            return;
        }
        struct Choice {
            const char* name;
            int weight;
            void (Player::*act)();
        };
        // The weights sum to 95, so waiting takes 50 frames in 95 when no gesture or pause is
        // under way. Changing an entry or the order changes what each seed plays.
        static constexpr std::array<Choice, 10> choices{{
            {"wait", 50, &Player::Wait},
            {"tap", 10, &Player::TapAnywhere},
            {"button", 16, &Player::TapButton},
            {"drag", 5, &Player::StartDrag},
            {"scroll", 3, &Player::StartScroll},
            {"solve", 6, &Player::StartSolve},
            {"back", 2, &Player::PressBack},
            {"pause", 1, &Player::Pause},
            {"resize", 1, &Player::Resize},
            {"language", 1, &Player::SwitchLanguage},
        }};
        int total = 0;
        for (const Choice& choice : choices) {
            total += choice.weight;
        }
        // Walks the weights with the drawn number. A pick of 62 is past wait (62 - 50 = 12) and
        // past tap (12 - 10 = 2), and 2 < 16 lands on button.
        int pick = std::uniform_int_distribution(0, total - 1)(random);
        for (const Choice& choice : choices) {
            if (pick < choice.weight) {
                // Counts the choice, not its effect: a button or solve turn that finds nothing to
                // do is counted as well.
                ++actions[choice.name];
                (this->*choice.act)();
                return;
            }
            pick -= choice.weight;
        }
    }

    void Wait() {}

    // The upper bound is one less than the size, so the point passes OnScreen. The braces make x
    // the first draw and y the second.
    Vector2 RandomPoint() {
        return {std::uniform_real_distribution<float>(0, ScreenSize().x - 1)(random),
                std::uniform_real_distribution<float>(0, ScreenSize().y - 1)(random)};
    }

    // Press and release fall in the same frame with no step between. When an ad takes the press,
    // the release is withheld too, so the game never sees half a tap.
    void Tap(Vector2 at) {
        if (!network->TakesPress(at)) {
            engine::EventSystem::Press(at);
            engine::EventSystem::Release(at);
        }
    }

    void TapAnywhere() { Tap(RandomPoint()); }

    void TapButton() {
        std::vector<engine::Selectable*> onView;
        for (const engine::Ref<engine::Selectable>& button : buttons) {
            // The reference is tested first, because a button collected at the start may have been
            // destroyed since.
            if (button && OnView(*button)) {
                onView.push_back(button.get());
            }
        }
        if (onView.empty()) {
            return;
        }
        const engine::Selectable& button =
            *onView[std::uniform_int_distribution<std::size_t>(0, onView.size() - 1)(random)];
        Tap(engine::Canvas::ScreenCentreOf(*button.gameObject()));
    }

    // Starts a press that ContinueGesture moves once per frame. The step is fixed for a drag,
    // while a solve passes an empty one and works out its own each frame.
    void BeginGesture(GestureKind kind, Vector2 from, Vector2 step, int frames) {
        gesture = kind;
        pointer = from;
        gestureStep = step;
        gestureFrames = frames;
        // Remembered for the whole gesture: if an ad took the press, the gesture still uses up its
        // frames, but the game gets no move or release for it.
        pressedGame = !network->TakesPress(from);
        if (pressedGame) {
            engine::EventSystem::Press(from);
        }
    }

    void StartDrag() {
        // Bounds the movement per frame by the shorter side: 36 pixels on a 1080 by 1920 screen.
        const float reach = std::min(ScreenSize().x, ScreenSize().y) / 30;
        const Vector2 step{std::uniform_real_distribution<float>(-reach, reach)(random),
                           std::uniform_real_distribution<float>(-reach, reach)(random)};
        BeginGesture(GestureKind::Drag, RandomPoint(), step, std::uniform_int_distribution(2, 40)(random));
    }

    // A straight vertical drag along the middle, starting between a fifth and four fifths of the
    // height. On a screen 1920 high it moves at most 76.8 pixels a frame.
    void StartScroll() {
        const float reach = ScreenSize().y / 25;
        const Vector2 from{ScreenSize().x / 2,
                           std::uniform_real_distribution<float>(0.2f, 0.8f)(random) * ScreenSize().y};
        BeginGesture(GestureKind::Drag, from,
                     {0, std::uniform_real_distribution<float>(-reach, reach)(random)},
                     std::uniform_int_distribution(3, 25)(random));
    }

    // Turns the cloud towards its solution as a player would, when one is in play.
    void StartSolve() {
        // A solve needs both the game panel on view and rotation allowed; otherwise the turn
        // passes with no gesture begun.
        if (!testing_support::Shown(game::UIController::Instance().gamePanel) ||
            !game::PictureRotate::Instance().RotationEnabled()) {
            return;
        }
        BeginGesture(GestureKind::Solve, ScreenSize() * 0.5f, {},
                     std::uniform_int_distribution(30, 900)(random));
    }

    void ContinueGesture() {
        // The frame that reaches zero releases without moving, so a gesture of 2 frames makes one
        // move and one of 40 makes 39.
        if (--gestureFrames <= 0) {
            EndGesture();
            return;
        }
        Vector2 step = gestureStep;
        if (gesture == GestureKind::Solve) {
            const game::PictureRotate& rotate = game::PictureRotate::Instance();
            // Rotation can be switched off while the finger is down, for instance once the picture
            // is solved, so it is asked again on each frame.
            if (!rotate.RotationEnabled()) {
                EndGesture();
                return;
            }
            // Planned anew from the current rotation each frame, so the stroke corrects itself as
            // the cloud turns. The screen size goes in because a resize may have changed it since
            // the last solve.
            step = game::DragPlanner::NextDrag(rotate.transform()->rotation(),
                                               game.settings.targetAngles.front(), rotate.sensitivity,
                                               ScreenSize());
            if (!OnScreen(pointer + step)) {
                // At the edge the finger lifts and strokes again from the middle.
                const GestureKind kind = gesture;
                // The kind must be copied before EndGesture, which resets it to None. The
                // remaining frames carry over, so restarting strokes does not make the solve
                // longer.
                const int frames = gestureFrames;
                EndGesture();
                BeginGesture(kind, ScreenSize() * 0.5f, {}, frames);
            }
        }
        // After a restart the pointer is back in the middle, and the step already planned is
        // applied from there in this same frame. A plain drag is not held to the screen and may
        // run past its edge.
        pointer = pointer + step;
        if (pressedGame) {
            engine::EventSystem::Move(pointer);
        }
    }

    // May be called with no gesture under way, as Play does at the end: then nothing is released.
    void EndGesture() {
        if (gesture != GestureKind::None && pressedGame) {
            engine::EventSystem::Release(pointer);
        }
        gesture = GestureKind::None;
        pressedGame = false;
    }

    void PressBack() {
        if (!network->TakesBack()) {
            engine::Input::PressKey(engine::Key::Back);
        }
    }

    // The pause lasts 1 to 120 frames, counted down in Act, which also sends the matching resume.
    void Pause() {
        game.run.engine().SendApplicationPause(true);
        pausedFrames = std::uniform_int_distribution(1, 120)(random);
    }

    void Resize() {
        // The two sides are drawn independently, so portrait, landscape and near-square screens
        // all occur.
        std::uniform_int_distribution side(240, 2600);
        engine::Screen::SetSize(side(random), side(random));
    }

    void SwitchLanguage() {
        static constexpr std::array<std::optional<engine::Language>, 3> languages{
            engine::Language::Russian, engine::Language::English, std::nullopt};
        engine::DeviceLanguage::SetOverride(languages[std::uniform_int_distribution(0, 2)(random)]);
    }

    // --- The rules ---

    void Check() {
        // Comes first, so that a place reached in the failing frame is still in the summary.
        Observe();
        CheckLog();
        CheckAddresses();
        CheckPixels();
        CheckPanels();
        CheckAds();
        // Must run before CheckCompletions and CheckWinScreen, since it fills tutorialSolved and
        // awaitedWinPixels, which those two read.
        CheckLevelEvents();
        // Reading each saved value is needed only after a commit. The flag is lowered first, ready
        // for the next one.
        if (savedChanged) {
            savedChanged = false;
            CheckSavedValues();
            CheckCompletions();
        }
        CheckWinScreen();
        // Emptied only here, because both CheckLevelEvents and CheckCompletions read it. A
        // completion recorded in a later frame than its solve therefore no longer finds it.
        solvedThisFrame.clear();
    }

    // The level being played as an event of it found it: none when there was none.
    using SeenLevel = std::optional<game::Level>;

    // Copies the level instead of keeping the pointer, since the current level may have changed or
    // gone by the time the checks run.
    static SeenLevel Seen() {
        const game::Level* level = game::PictureRotate::Instance().CurrentLevel();
        return level ? SeenLevel(*level) : std::nullopt;
    }

    // The rules that follow a level are checked after the frame: a rule broken inside a routine's event
    // would be caught and logged by the routine instead of ending the run.
    void WatchLevels() {
        game::PictureRotate& rotate = game::PictureRotate::Instance();
        rotate.Solved().AddListener([this](engine::Vector3) { solvedThisFrame.push_back(Seen()); });
        rotate.Finished().AddListener([this] { finishedThisFrame.push_back(Seen()); });
        const std::size_t pictures = game::DataBaseGetter::Instance().galleryDatabase->pictures.size();
        for (std::size_t index = 0; index < pictures; ++index) {
            // Takes the pictures already complete at the start as the baseline, so that only flags
            // turned on during the run need explaining.
            completeSeen.push_back(game::SaveKeys::PictureComplete.At(static_cast<int>(index)).Get() == 1);
        }
    }

    void CheckLevelEvents() {
        const game::DataBaseGetter& databases = game::DataBaseGetter::Instance();
        for (const SeenLevel& solved : solvedThisFrame) {
            Require(solved.has_value(), "a picture is solved only while its level is played");
            if (solved->database.get() == databases.tutorialDatabase.get()) {
                // Kept for the whole run, unlike the frame's solves, because the tutorial may
                // record the gallery picture some frames after the solve.
                tutorialSolved.insert(solved->pictureIndex);
            }
        }
        for (const SeenLevel& finished : finishedThisFrame) {
            Require(finished && finished->solved,
                    "Finished comes only from the level being played, once it is solved");
            // A level without a database has no record to count, so it sets no expectation for the
            // win screen.
            if (finished->database) {
                awaitedWinPixels = PixelCount(
                    finished->database->pictures[static_cast<std::size_t>(finished->pictureIndex)]);
            }
        }
        finishedThisFrame.clear();
    }

    // A gallery picture is recorded complete by its own level, in the frame that level is solved through the
    // picture's cell, or by the tutorial, for a tutorial picture of the same index that was solved.
    void CheckCompletions() {
        const game::PictureDataBase* gallery = game::DataBaseGetter::Instance().galleryDatabase.get();
        for (std::size_t index = 0; index < completeSeen.size(); ++index) {
            const int picture = static_cast<int>(index);
            const bool complete = game::SaveKeys::PictureComplete.At(picture).Get() == 1;
            if (complete && !completeSeen[index]) {
                // All conditions must hold for the same solve: the gallery's database, the same
                // index and a cell. A tutorial picture with the same index does not pass here; it
                // is allowed by the second half of the rule.
                const bool byItsLevel =
                    std::any_of(solvedThisFrame.begin(), solvedThisFrame.end(), [&](const SeenLevel& solved) {
                        return solved && solved->database.get() == gallery &&
                               solved->pictureIndex == picture && solved->cell;
                    });
                Require(
                    byItsLevel || tutorialSolved.contains(picture),
                    "gallery picture " + std::to_string(picture) +
                        " is marked complete only in a frame in which its own level was played and solved");
            }
            // Follows the flag both ways, so a picture that was cleared and then completed again
            // is judged again.
            completeSeen[index] = complete;
        }
    }

    // The win screen that follows a Finished shows the picture of the level that raised it, and no level
    // started since.
    void CheckWinScreen() {
        game::CanvasGroupAnimation& win = *game::UIController::Instance().winPanel;
        const bool onView = win.gameObject()->activeInHierarchy() && win.Group().alpha > 0;
        // Judged only in the frame the win screen appears, and only when a Finished is waiting for
        // it. In later frames the next level may have replaced the pixels.
        if (onView && !winOnView && awaitedWinPixels) {
            const int placed = PlacedPixels(*game::CreatePicture::Instance().pictureRoot);
            Require(!game::PictureRotate::Instance().CurrentLevel() && placed == *awaitedWinPixels,
                    "the win screen after a Finished shows the level that raised it (" +
                        std::to_string(placed) + " pixels placed, " + std::to_string(*awaitedWinPixels) +
                        " in the finished picture)");
            // One Finished is used for one showing; the win screen opening again without a new
            // Finished is not compared.
            awaitedWinPixels.reset();
        }
        winOnView = onView;
    }

    void Observe() {
        const auto panels = Panels();
        for (std::size_t i = 0; i < PanelCount; ++i) {
            if (testing_support::Shown(panels[i])) {
                reached.insert(PanelNames[i]);
            }
        }
        const game::AdsManager& ads = game::AdsManager::Instance();
        if (ads.pendingPanel->gameObject()->activeSelf()) {
            reached.insert("pending-popup");
        }
        if (ads.grantedPanel->gameObject()->activeSelf()) {
            reached.insert("granted-popup");
        }
        if (game::GameScreen::Instance().hintOffered) {
            reached.insert("hint-offer");
        }
    }

    void CheckLog() {
        const std::vector<engine::LogLine> lines = game.run.log().Lines();
        // Lines are taken and cleared together, so each is judged once, in the frame after whose
        // step it was found.
        game.run.log().Clear();
        for (const engine::LogLine& line : lines) {
            Require(line.level != engine::LogLevel::Error, "nothing is logged as an error: " + line.message);
        }
    }

    void CheckAddresses() {
        const std::vector<std::string> configured = game.settings.OpenedAddresses();
        // The index carries on from the last frame, so each opened address is checked once and
        // none is skipped when several open in one frame.
        for (; addressesChecked < browser.opened.size(); ++addressesChecked) {
            const std::string& address = browser.opened[addressesChecked];
            reached.insert("browser");
            Require(std::find(configured.begin(), configured.end(), address) != configured.end(),
                    "only configured addresses are opened, not " + address);
        }
    }

    void CheckPixels() {
        const game::CreatePicture& builder = game::CreatePicture::Instance();
        const int pooled = builder.poolRoot->childCount();
        const int placed = PlacedPixels(*builder.pictureRoot);
        // Stays true once the total has first reached the full number. Before that the pool may
        // still be filling and the rule cannot hold; afterwards each pixel must be either in the
        // pool or placed, such as 3796 and 300.
        poolFilled = poolFilled || pooled + placed == game::PictureDataBase::MaxPixels;
        if (!poolFilled) {
            return;
        }
        Require(pooled + placed == game::PictureDataBase::MaxPixels,
                "the pool and the placed pixels are 4096 (" + std::to_string(pooled) + " in the pool, " +
                    std::to_string(placed) + " placed)");
        // Catches a picture left half built or half cleared at the end of a frame, and two
        // pictures placed together unless their sum happens to equal the size of a known one.
        Require(placed == 0 || pictureSizes.contains(placed),
                "the placed pixels are one picture's (" + std::to_string(placed) + " placed)");
    }

    void CheckPanels() {
        const auto panels = Panels();
        std::array<PanelState, PanelCount> now;
        for (std::size_t i = 0; i < PanelCount; ++i) {
            const engine::CanvasGroup& group = panels[i]->Group();
            now[i] = {panels[i]->gameObject()->activeInHierarchy(), group.alpha, group.interactable,
                      group.blocksRaycasts};
            // Required of inactive panels too. As the flags agree, Settled can compare
            // interactable alone.
            Require(now[i].interactable == now[i].blocksRaycasts,
                    std::string("the ") + PanelNames[i] + " panel's interactable and raycast flags agree");
        }
        int screensTakingInput = 0;
        for (std::size_t i = 0; i < FirstPopup; ++i) {
            screensTakingInput += now[i].TakesInput() ? 1 : 0;
        }
        Require(screensTakingInput <= 1, "at most one screen takes input (" + Describe(now) + ")");
        // Two earlier frames are needed, so this starts with the third. The middle frame is the
        // one judged, because it is the one with a steady neighbour on both sides.
        if (history.size() == 2 && Settled(history[0], history[1], now)) {
            CheckSettled(history[1]);
        }
        history.push_back(now);
        if (history.size() > 2) {
            history.erase(history.begin());
        }
    }

    // No panel's alpha or input changed over three frames, and each is fully on or off: a panel told to hide
    // stops taking input a frame before its alpha starts to move.
    static bool Settled(const std::array<PanelState, PanelCount>& before,
                        const std::array<PanelState, PanelCount>& at,
                        const std::array<PanelState, PanelCount>& after) {
        for (std::size_t i = 0; i < PanelCount; ++i) {
            // Exact comparison is meant: any change of alpha, however small, means a fade is still
            // running.
            if (before[i].alpha != at[i].alpha || after[i].alpha != at[i].alpha ||
                before[i].interactable != at[i].interactable || after[i].interactable != at[i].interactable ||
                (at[i].alpha != 0 && at[i].alpha != 1)) {
                return false;
            }
        }
        return true;
    }

    void CheckSettled(const std::array<PanelState, PanelCount>& panels) {
        bool someScreen = false;
        for (std::size_t i = 0; i < PanelCount; ++i) {
            if (!panels[i].active) {
                continue;
            }
            // Settled lets only 0 and 1 through, so comparing with 1 is exact. The rule fails both
            // for a visible panel that ignores input and for an invisible one that takes it.
            Require(panels[i].TakesInput() == (panels[i].alpha == 1),
                    std::string("once the fades have settled the ") + PanelNames[i] +
                        " panel takes input exactly when it is on view (" + Describe(panels) + ")");
            // Popups do not count, so an open rate prompt or settings panel over a screen with no
            // input would still break the rule below.
            someScreen = someScreen || (i < FirstPopup && panels[i].TakesInput());
        }
        Require(someScreen, "once the fades have settled some screen takes input (" + Describe(panels) + ")");
    }

    static std::string Describe(const std::array<PanelState, PanelCount>& panels) {
        std::ostringstream text;
        for (std::size_t i = 0; i < PanelCount; ++i) {
            text << (i ? ", " : "") << PanelNames[i] << (panels[i].active ? "" : " inactive") << " alpha "
                 << panels[i].alpha << (panels[i].interactable ? " input" : "");
        }
        return text.str();
    }

    void CheckAds() {
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            Require(counting->counts(format).overlapping == 0, "at most one request of ad kind " +
                                                                   std::to_string(static_cast<int>(format)) +
                                                                   " is in flight");
        }
        const int granted = network->rewardsGranted();
        // With 3 granted and 2 raised, a network whose rewards may be on their way passes and the
        // scripted one fails; with 3 granted and 4 raised, both fail.
        if (network->RewardsMayBeOnTheirWay()) {
            Require(rewardsRaised <= granted, "the facade raises no reward the network did not grant (" +
                                                  std::to_string(rewardsRaised) + " raised, " +
                                                  std::to_string(granted) + " granted)");
        } else {
            Require(rewardsRaised == granted, "every reward the network granted is raised once (" +
                                                  std::to_string(rewardsRaised) + " raised, " +
                                                  std::to_string(granted) + " granted)");
        }
    }

    // Besides the ranges, this list is what CheckStoredKeys accepts as the game's keys. A new save
    // key must be added here, or a run that stores it ends with a broken rule.
    void MakeSavedValues() {
        using namespace game::SaveKeys;
        const int pictures =
            static_cast<int>(game::DataBaseGetter::Instance().galleryDatabase->pictures.size());
        for (int i = 0; i < pictures; ++i) {
            savedValues.push_back(Flag(PictureComplete.At(i)));
            savedValues.push_back(Counter(PictureCountAds.At(i)));
        }
        const std::vector<engine::Ref<game::PuzzleController>>& sets =
            game::PuzzleScreen::Instance().puzzleSets;
        for (std::size_t set = 0; set < sets.size(); ++set) {
            for (std::size_t part = 0; part < sets[set]->parts.size(); ++part) {
                savedValues.push_back(Flag(PuzzlePart.At(static_cast<int>(set), static_cast<int>(part))));
            }
        }
        savedValues.push_back(Position(PositionGallery));
        savedValues.push_back(Flag(StartPrivacyPolicy));
        savedValues.push_back(Counter(LevelCompleted));
        savedValues.push_back(Flag(Rate));
        // The lowest allowed value is the key's own default, so the counter may start below or
        // above zero but never fall under where it began.
        savedValues.push_back(Counter(LevelRate, LevelRate.defaultValue()));
        savedValues.push_back(Flag(Sound));
        savedValues.push_back(Flag(Music));
        savedValues.push_back(Flag(FirstTry));
        savedValues.push_back(Counter(NumFinished, NumFinished.defaultValue()));
        savedValues.push_back(Counter(TotalFinished));
        savedValues.push_back(Flag(IsPolicyAgree));
    }

    void CheckSavedValues() {
        for (const SavedValue& value : savedValues) {
            if (const std::optional<std::string> fault = value.check()) {
                throw Broken{"every saved value takes only its allowed values: " + *fault};
            }
        }
        const int completed = game::SaveKeys::LevelCompleted.Get();
        const int solved = game::SaveKeys::TotalFinished.Get();
        // Compares two counters, which the separate range checks cannot do: 3 completed with 2
        // solved breaks the rule although each number is allowed alone.
        Require(completed <= solved, "a level completes only once solved (" + std::to_string(completed) +
                                         " completed, " + std::to_string(solved) + " solved)");
    }

    void CheckStoredKeys() {
        std::set<std::string> known;
        for (const SavedValue& value : savedValues) {
            // The file holds full names, so keys of the prefixed scope get the prefix from the
            // settings and the others are looked up as they are.
            known.insert(value.scope == game::KeyScope::Prefixed ? keyPrefix + value.name : value.name);
        }
        const StoreFile store = StoreFile::Read(engine::KeyValueStore::FilePath());
        Require(store.integrity == "ok", "the store passes its integrity check: " + store.integrity);
        for (const auto& [key, value] : store.entries) {
            Require(known.contains(key), "the store holds only the game's keys, not " + key);
        }
    }

    MonkeyRun options;
    std::mt19937 random;
    // This and the next two members are written by MakeClient while game is being initialised.
    // Declared after game, they would be initialised again afterwards and lose what was stored.
    std::string keyPrefix;
    std::unique_ptr<Network> network;
    CountingAdvertising* counting = nullptr;
    testing_support::MainSceneRun game;
    // The player's browser, which the links open.
    testing_support::RecordingAddressOpener& browser = testing_support::RecordingAddressOpener::Install();
    std::size_t addressesChecked = 0;

    std::vector<engine::Ref<engine::Selectable>> buttons;
    std::set<int> pictureSizes;
    std::vector<SavedValue> savedValues;

    GestureKind gesture = GestureKind::None;
    Vector2 pointer;
    Vector2 gestureStep;
    int gestureFrames = 0;
    bool pressedGame = false;
    int pausedFrames = 0;

    // Stays set from the first frame in which pool and placed pixels add up.
    bool poolFilled = false;
    bool savedChanged = false;
    std::vector<SeenLevel> solvedThisFrame;
    std::vector<SeenLevel> finishedThisFrame;
    std::vector<bool> completeSeen;
    std::set<int> tutorialSolved;
    // Pixel count of the last finished picture, held until the win screen next appears; a further
    // Finished before then replaces it.
    std::optional<int> awaitedWinPixels;
    bool winOnView = false;
    int rewardsRaised = 0;
    // The panels of up to two earlier frames, oldest first.
    std::vector<std::array<PanelState, PanelCount>> history;
    std::set<std::string> reached;
    std::map<std::string, int> actions;
};

Monkey::Monkey(MonkeyRun run) : player(std::make_unique<Player>(run)) {}

// Defined here, where Player is a complete type, because destroying the pointer to it needs the
// full class.
Monkey::~Monkey() = default;

std::optional<std::string> Monkey::Play() {
    return player->Play();
}

std::string Monkey::Summary() const {
    return player->Summary();
}

} // namespace reliability
