/*
 * Runs one benchmark pass as a coroutine. Start launches Play, which waits for the main scene,
 * awaits BuildPicture, waits until the picture can be turned, then feeds one synthetic mouse
 * motion per frame. A stage that fails goes through Fail, which stores the text and asks the
 * application to quit; Play reads that same text to learn that BuildPicture gave up. Results stay
 * in the object for its accessors.
 */
#include "bench/loop/LoopDriver.h"

#include "bench/BenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/sdl/SdlWindow.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace loop_bench {

namespace {

using Clock = std::chrono::steady_clock;

// Real time, since the loop runs unpaced: the pool fills and a picture is built within a few seconds.
constexpr auto MaxWait = std::chrono::seconds(60);
// One turn of the drag circle takes this many frames; its radius is a quarter of the window's shorter side.
constexpr int FramesPerTurn = 120;

int CountPixels(const game::Palette& picture) {
    int count = 0;
    for (const game::GridElement& column : picture.twoGrid) {
        count += static_cast<int>(std::count_if(column.gridElements.begin(), column.gridElements.end(),
                                                [](std::uint8_t cell) { return cell != 0; }));
    }
    return count;
}

// A wait for the condition that gives up after MaxWait; the caller tests the condition again afterwards.
template <class Condition> auto WaitAtMost(Condition condition) {
    // The deadline is fixed here, when the wait is made, and captured by value. Whatever the
    // condition itself captures by reference must outlive the wait.
    const Clock::time_point end = Clock::now() + MaxWait;
    return engine::WaitUntil{[condition, end] { return condition() || Clock::now() > end; }};
}

} // namespace

void LoopDriver::Start() {
    StartRoutine(Play());
}

// The waits are named, not temporaries: GCC 12 destroys a temporary awaiter's condition twice.
engine::Routine LoopDriver::Play() {
    auto sceneThere = [] { return engine::FindFirstObjectByType<game::UIController>() != nullptr; };
    auto sceneLoaded = WaitAtMost(sceneThere);
    co_await sceneLoaded;
    if (!sceneThere()) {
        Fail("the main scene never loaded");
        co_return;
    }
    // The reader is optional; without one mainSceneAt stays 0.
    if (sinceProcessStart) {
        mainSceneAt = sinceProcessStart();
    }
    // The drags go straight to the cloud, past the first start's consent.
    game::UIController::Instance().privacyPanel->gameObject()->SetActive(false);
    co_await BuildPicture();
    // BuildPicture hands back no result, so a non-empty failureText is the only sign that it
    // stopped early.
    if (!failureText.empty()) {
        co_return;
    }

    game::PictureRotate& rotate = game::PictureRotate::Instance();
    auto playable = [&rotate] { return rotate.RotationEnabled(); };
    auto pictureInPlay = WaitAtMost(playable);
    co_await pictureInPlay;
    if (!playable()) {
        Fail("the picture never became playable");
        co_return;
    }

    // The button is never released, so the later motions all count as one drag.
    PushButtonDown(CirclePoint(0));
    // A negative measuredFrames would turn into a huge size_t, hence the floor at 0.
    frames.reserve(static_cast<std::size_t>(std::max(measuredFrames, 0)));
    Clock::time_point previous = Clock::now();
    // With the defaults of 60 and 600 this runs frames 1 to 660: warm turns true at 61, and 600
    // times are stored.
    for (int frame = 1; measuredFrames <= 0 || frame <= warmUpFrames + measuredFrames; ++frame) {
        warm = frame > warmUpFrames;
        PushMotion(CirclePoint(frame));
        co_await engine::NextFrame{};
        const Clock::time_point now = Clock::now();
        if (warm && measuredFrames > 0) {
            frames.push_back(std::chrono::duration<double>(now - previous).count());
        }
        // Updated during warm-up too, so the first stored time covers one frame and not the whole
        // warm-up.
        previous = now;
        // Checked after the time is stored, so frames may already hold entries when a failure is
        // reported.
        if (!rotate.RotationEnabled()) {
            Fail("the cloud stopped turning during the drag");
            co_return;
        }
    }
    engine::Application::Quit();
}

// A level of its own, without the screens: the first tutorial picture, or a full 64 x 64 one.
engine::Routine LoopDriver::BuildPicture() {
    game::CreatePicture& builder = game::CreatePicture::Instance();
    auto poolFull = [&builder] {
        return builder.poolRoot && builder.poolRoot->childCount() >= game::PictureDataBase::MaxPixels;
    };
    auto poolFilled = WaitAtMost(poolFull);
    co_await poolFilled;
    if (!poolFull()) {
        Fail("the pixel pool never filled");
        co_return;
    }
    game::PictureDataBase* database = game::DataBaseGetter::Instance().tutorialDatabase.get();
    if (fullPicture) {
        database = engine::GameObject::Create("FullDataBase")->AddComponent<game::PictureDataBase>();
        database->pictures.push_back(bench_support::FullPicture());
    }
    if (!database || database->pictures.empty()) {
        Fail("the tutorial database is missing or empty");
        co_return;
    }
    Describe(database->pictures.front(), fullPicture ? "full picture" : "tutorial picture 1");
    // Started rather than awaited: the build goes on by itself while the rotation is prepared, and
    // Play then waits for RotationEnabled.
    StartRoutine(builder.BuildPicture(*database, 0, false, 0, 0));
    game::PictureRotate::Instance().PrepareForPicture(game::OutcomeKind::Tutorial, {}, {});
}

void LoopDriver::Describe(const game::Palette& picture, const std::string& source) {
    description = source + " (" + std::to_string(picture.width()) + "x" + std::to_string(picture.height()) +
                  ", " + std::to_string(CountPixels(picture)) + " pixels)";
}

// Only records the reason and requests the quit; the calling routine must still co_return itself.
void LoopDriver::Fail(std::string text) {
    failureText = std::move(text);
    engine::Application::Quit();
}

// In an 800x600 window the radius is 150 around (400, 300): frame 0 gives (550, 300), frame 30
// gives (400, 450), and frame 120 is back at the start. The size is read on each call, so a resize
// moves the circle.
LoopDriver::WindowPoint LoopDriver::CirclePoint(int frame) const {
    const engine::PixelSize size = window->windowSize();
    const double radius = std::min(size.width, size.height) / 4.0;
    const double angle = 2 * std::numbers::pi * frame / FramesPerTurn;
    return {static_cast<int>(std::lround(size.width / 2.0 + radius * std::cos(angle))),
            static_cast<int>(std::lround(size.height / 2.0 + radius * std::sin(angle)))};
}

void LoopDriver::PushButtonDown(WindowPoint at) {
    engine::PushMouseButton(*window, {at.x, at.y}, true);
    pointer = at;
}

// Each event carries the previous point as well as the new one, so pointer must already hold the
// place of the press.
void LoopDriver::PushMotion(WindowPoint to) {
    engine::PushMouseMotion(*window, {pointer.x, pointer.y}, {to.x, to.y});
    pointer = to;
}

} // namespace loop_bench
