/*
 * Starts and ends runs to check two promises: a run keeps its data folder to itself while it
 * lives, and it leaves no static state behind. The folder tests make a second attempt through a
 * helper that turns a failed start into text. The last test changes many static services inside an
 * inner scope, lets the run and its engine be destroyed, and then reads those services back under
 * a new engine. In each test the Engine is created before the RunServices and so outlives it.
 */
#include "engine/loop/RunServices.h"

#include "engine/audio/AudioDevice.h"
#include "engine/loop/Engine.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Android.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/DesktopAdvertising.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "engine/platform/DesktopSocialNetwork.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/RecordingAddressOpener.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/RecordingSocialNetwork.h"
#include "tests/support/ScriptedAdvertising.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace engine;
using testing_support::TempFolder;

namespace {

// Moves the process into the folder for its lifetime.
class ScopedCurrentFolder {
public:
    // The old folder is read in the initialiser, before the body changes it.
    explicit ScopedCurrentFolder(const std::filesystem::path& folder)
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedCurrentFolder() { std::filesystem::current_path(previous); }
    // A copy would put the old folder back when it was destroyed, while the first object was still
    // meant to be in force.
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

private:
    std::filesystem::path previous;
};

// Why a run on these settings cannot start; empty when it can.
std::string StartError(const RunSettings& settings) {
    try {
        // The run ends with the try block, so a start that succeeds has given the folder back
        // before this function returns. Exceptions other than runtime_error pass through to the
        // test.
        RunServices run(settings);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// Does nothing; the last test needs only its address, to see whether it is still installed after
// the run.
class SilentDevice : public AudioDevice {
public:
    int Play(const std::filesystem::path&, bool, float) override { return 0; }
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool HasSound(int) const override { return false; }
    void PlayOneShot(const std::filesystem::path&, float) override {}
};

struct PressCounter : Behaviour, IPointerDownHandler {
    int presses = 0;
    void OnPointerDown(const PointerEventData&) override { ++presses; }
};

// A client that, taken down, still posts to the main thread and shows an ad, as a network's thread may.
class LastWordsAdvertising : public testing_support::ScriptedAdvertising {
public:
    explicit LastWordsAdvertising(bool& ran) : ran(ran) {}
    ~LastWordsAdvertising() override {
        // Captures the flag itself and not this object, which no longer exists by the time a
        // leftover task could run.
        MainThread::Post([&ran = ran] { ran = true; });
        AdOverlay::ShowBanner("last words", [] {});
    }

private:
    bool& ran;
};

// A full-screen element under a canvas that counts the presses it gets.
PressCounter* AddPressCounter() {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject* surface = GameObject::Create("surface");
    surface->transform()->SetParent(canvas->transform());
    surface->AddComponent<RectTransform>()->Fill();
    surface->AddComponent<Graphic>();
    return surface->AddComponent<PressCounter>();
}

} // namespace

// A relative folder is resolved once, against the current folder; while the run lives no other run (in this
// process or another) can take the folder.
TEST(RunServices, TheDataFolderIsResolvedOnceCreatedAndHeldForTheRun) {
    TempFolder folder;
    const std::filesystem::path saves = folder.path() / "saves";
    Engine engine;
    {
        // Declared before the run, so the current folder is put back only after the run has ended.
        const ScopedCurrentFolder inFolder(folder.path());
        RunServices run({"saves/", 1, std::nullopt});
        EXPECT_EQ(run.dataFolder(), saves);
        EXPECT_TRUE(std::filesystem::is_directory(saves));
        EXPECT_EQ(Application::persistentDataPath(), saves);
        // The current folder is still the temporary one, so both the relative and the absolute
        // spelling lead to the held folder, and both refusals name it by its absolute path.
        for (const std::filesystem::path& again : {std::filesystem::path("saves"), saves}) {
            EXPECT_EQ(StartError({again, 1, std::nullopt}),
                      "the game is already running with that folder: " + saves.string());
        }
    }
    EXPECT_EQ(StartError({saves, 1, std::nullopt}), "") << "the folder is free once the run has ended";
}

TEST(RunServices, AFolderThatCannotBeUsedIsRefusedNamingIt) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "file";
    std::ofstream(file) << "not a folder";
    Engine engine;
    EXPECT_EQ(StartError({"", 1, std::nullopt}), "no data folder given");
    // The first path is a plain file where the folder should be; the second would need that file
    // as its parent.
    for (const std::filesystem::path& blocked : {file, file / "saves"}) {
        EXPECT_TRUE(StartError({blocked, 1, std::nullopt})
                        .starts_with("cannot create the data folder " + blocked.string()))
            << StartError({blocked, 1, std::nullopt});
    }
}

// A link planted in the lock file's place is not followed (a dangling one would have its target created):
// the run says so, naming it, and holds the folder through the folder itself, so a second run is still
// refused.
TEST(RunServices, ALinkInPlaceOfTheLockFileIsNeverFollowed) {
    TempFolder folder;
    const std::filesystem::path saves = folder.path() / "saves";
    std::filesystem::create_directory(saves);
    // The target does not exist, so opening the lock file through the link would create it, which
    // is checked for once the run has ended.
    std::filesystem::create_symlink(folder.path() / "elsewhere", saves / "run.lock");
    Engine engine;
    // In place before the run starts, so that it catches what the run logs while starting.
    LogCapture log;
    {
        RunServices run({saves, 1, std::nullopt});
        EXPECT_EQ(StartError({saves, 1, std::nullopt}),
                  "the game is already running with that folder: " + saves.string());
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
    // The link is also left as it was, neither removed nor replaced by a real lock file.
    EXPECT_TRUE(std::filesystem::is_symlink(saves / "run.lock"));
    EXPECT_TRUE(log.Contains("Cannot use the lock file " + (saves / "run.lock").string() +
                             " (it is a symbolic link); the folder itself is locked"))
        << ::testing::PrintToString(log.Messages());
}

// Every static service a run changed is as a fresh process has it in the next run, so nothing of one run
// reaches the next. The next run is an engine alone, as many tests have it, so no run service of its own
// sets anything over what the first run left.
TEST(RunServices, NothingOfOneRunReachesTheNext) {
    TempFolder folder;
    // These outlive the inner scope because the run's device, tasks and listener refer to them and
    // they are checked after it has ended.
    SilentDevice device;
    bool posted = false;
    bool postedByTheLeavingClient = false;
    int commits = 0;
    {
        // Destruction goes in reverse, so the run's services are taken down while their engine
        // still exists.
        Engine engine;
        RunServices run(RunSettings{folder.path() / "run", 99, Language::Russian});
        run.InstallAnalytics(std::make_unique<testing_support::RecordingAnalytics>());
        run.InstallAdvertising(std::make_unique<LastWordsAdvertising>(postedByTheLeavingClient));
        testing_support::RecordingAddressOpener::Install();
        SocialNetwork::SetClient(std::make_unique<testing_support::RecordingSocialNetwork>());
        // Makes the bridge hold an object, so that finding 0 held objects later means something.
        Android::Bridge().CurrentActivity();
        // Written before the store is first used, so the store meets content it cannot read and a
        // set-aside copy comes about, which must not show up in the next run.
        std::ofstream(KeyValueStore::FilePath()) << "not a store";
        KeyValueStore::SetInt("run", 1);
        // The count must still be 0 at the very end, so neither closing the run's store nor the
        // later SetInt may reach this listener.
        KeyValueStore::SetCommitListener([&] { ++commits; });
        Application::isEditor = true;
        Application::Quit();
        // Moves the generator on from its starting point, so a sequence carried over would show.
        Random::value();
        Screen::SetSize(10, 20);
        ScreenCapture::CaptureScreenshot("shot.png");
        Time::SetTimeScale(2);
        Time::SetTargetFrameRate(30);
        engine.Step(0.5f);
        // The task, the press and the keys come after the run's last step, so they are still
        // waiting when the run ends. Put before the step, they could be used up there and would
        // prove nothing.
        MainThread::Post([&] { posted = true; });
        EventSystem::Press({5, 5});
        Input::PressKey(Key::Back);
        Input::PressKey(Key::Left);
        Input::Scroll(1);
        AdOverlay::ShowBanner("banner", [] {});
        // No step follows, so its five seconds do not run down and the ad is still up when the run
        // ends.
        AdOverlay::ShowFullScreen(
            AdFormat::Interstitial, "interstitial", std::chrono::seconds(5), [] {}, [] {});
        AudioDevice::Install(&device);
        Log::SetEcho(false);
    }
    // Read before the new engine is created, so the clearing can only have come from the end of
    // the run.
    EXPECT_FALSE(AdOverlay::Current().banner.has_value())
        << "the clients went first, so the end of the run cleared what they left";

    Engine engine;
    EXPECT_TRUE(Application::persistentDataPath().empty()) << "the next run sets its own";
    EXPECT_FALSE(KeyValueStore::HasKey("run")) << "the run's store was closed";
    EXPECT_EQ(KeyValueStore::TakeSetAsideCopy(), std::nullopt) << "the run's set-aside copy was its own";
    // A write in the new store would raise the count if the old listener were still attached.
    KeyValueStore::SetInt("after", 1);
    EXPECT_EQ(commits, 0) << "the run's commit listener was removed";
    KeyValueStore::Close();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Application::isEditor);
    // The first number drawn after the run must equal the first one drawn after seeding with the
    // default, so the run's draw has left no trace.
    const float afterRun = Random::value();
    Random::InitState(Random::defaultSeed);
    EXPECT_EQ(afterRun, Random::value());
    // The run was set to Russian; now the language must again be the one read from the
    // environment.
    EXPECT_EQ(DeviceLanguage::Current(), DeviceLanguage::FromEnvironment());
    // A dynamic_cast to a pointer gives null for another type, so these four checks fail if a
    // client put in by the run is still there.
    EXPECT_NE(dynamic_cast<DesktopAnalytics*>(&Analytics::Client()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopAdvertising*>(&Advertising::Client()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopAddressOpener*>(&Addresses::Opener()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopSocialNetwork*>(&SocialNetwork::Client()), nullptr);
    const auto* bridge = dynamic_cast<DesktopAndroidBridge*>(&Android::Bridge());
    // Ends the test if the cast failed, since the next line reads through the pointer.
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->heldObjects(), 0u) << "the run's bridge went with it";
    EXPECT_EQ(Screen::width(), Screen::defaultWidth);
    EXPECT_EQ(Screen::height(), Screen::defaultHeight);
    EXPECT_TRUE(ScreenCapture::pending().empty());
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::maximumDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(Time::targetFrameRate(), 0);
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_FALSE(Input::GetKey(Key::Left)) << "no key is held into the next run";
    EXPECT_EQ(Input::mouseScrollDelta(), 0);
    const AdOverlay::View overlay = AdOverlay::Current();
    EXPECT_FALSE(overlay.banner.has_value()) << "the run's banners left the screen";
    EXPECT_FALSE(overlay.fullScreen.has_value()) << "the run's full-screen ad left the screen";
    EXPECT_NE(&AudioDevice::Current(), &device);
    // The run turned the echo off, so finding the text on stderr shows that it is back on. The
    // capture has to start before the message is logged.
    testing::internal::CaptureStderr();
    Log::Info("echoed");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("echoed"), std::string::npos);
    // Runs whatever is still queued, so a task left by the run or by its departing client would
    // set its flag here.
    MainThread::RunPending();
    EXPECT_FALSE(posted);
    EXPECT_FALSE(postedByTheLeavingClient);
    // The element covers the whole screen, so a press left over at (5, 5) would land on it during
    // the step that follows.
    PressCounter* counter = AddPressCounter();
    engine.Step(0.5f);
    EXPECT_EQ(counter->presses, 0) << "the run's queued press was dropped";
}
