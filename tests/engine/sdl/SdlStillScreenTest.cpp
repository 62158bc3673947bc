#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace engine;

namespace {

struct StillScreen : testing_support::SdlScene {
    StillScreen() {
        square = Square("square", {0, 0, 0}, Color::white());
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Fill();
        GameObject* buttonObject = GameObject::Create("button");
        buttonObject->transform()->SetParent(canvas->transform());
        buttonObject->AddComponent<RectTransform>()->Fill();
        buttonObject->AddComponent<Image>();
        buttonObject->AddComponent<Button>();
        GameObject* labelObject = GameObject::Create("label");
        labelObject->transform()->SetParent(canvas->transform());
        labelObject->AddComponent<RectTransform>()->sizeDelta = {400, 100};
        label = labelObject->AddComponent<Text>();
        label->text = "still";
    }

    // Steps until a frame draws nothing new, as the first frames of a screen settle.
    void Settle() {
        ASSERT_TRUE(run.StepUntil([this] { return Stepped() && !FrameDemand::nextFrameNeeded(); }, 10));
    }
    bool Stepped() const { return Time::frameCount() > 0; }

    GameObject* square = nullptr;
    Text* label = nullptr;
};

Routine ColourAfter(float seconds, SpriteRenderer* renderer) {
    co_await WaitForSeconds{seconds};
    renderer->color = Color{1, 0, 0, 1};
}

TEST_F(StillScreen, DrawsNoFrameForASecondOfGameTimeAndAsksForNone) {
    Settle();
    const int drawn = backend.framesDrawn();
    run.Step(60);
    EXPECT_EQ(backend.framesDrawn(), drawn);
    EXPECT_GE(backend.framesStill(), 60);
    EXPECT_FALSE(FrameDemand::nextFrameNeeded());
    EXPECT_FALSE(FrameDemand::nextDue().has_value());
}

// Each change is made between two frames, as an event, a callback or another thread makes it.
TEST_F(StillScreen, EachKindOfChangeDrawsTheNextFrame) {
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a tap on a button",
         [this] {
             PushMouseButton(backend.window(), {270, 480}, true);
         }},
        {"a fade starting",
         [this] {
             square->GetComponent<SpriteRenderer>()->color = Color{1, 1, 1, 0.5f};
         }},
        {"a text changed", [this] { label->text = "changed"; }},
        {"an ad opening",
         [] { AdOverlay::ShowFullScreen(AdFormat::Interstitial, "ad", std::chrono::seconds(5), {}, {}); }},
        {"a window exposed", [this] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"a window resized", [this] { PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        Settle();
        const int drawn = backend.framesDrawn();
        change.make();
        run.Step();
        EXPECT_EQ(backend.framesDrawn(), drawn + 1);
        PushMouseButton(backend.window(), {270, 480}, false);
        AdOverlay::Clear();
        run.Step();
    }
}

// A waiting routine tells when it is due; the frame at that time draws its change.
TEST_F(StillScreen, ATimerFiringDrawsItsFrameAndIsDueUntilThen) {
    Settle();
    auto* renderer = square->GetComponent<SpriteRenderer>();
    square->AddComponent<Behaviour>()->StartRoutine(ColourAfter(0.5f, renderer));
    run.Step();
    ASSERT_TRUE(FrameDemand::nextDue().has_value());
    EXPECT_NEAR(*FrameDemand::nextDue() - Time::unscaledTimeAsDouble(), 0.5 - run.frameSeconds, 1e-3);
    EXPECT_FALSE(FrameDemand::nextFrameNeeded());
    const int drawn = backend.framesDrawn();
    ASSERT_TRUE(run.StepUntil([&] { return renderer->color == Color{1, 0, 0, 1}; }, 40));
    EXPECT_EQ(backend.framesDrawn(), drawn + 1);
}

// The loop sleeps through a still screen: a wait of half a second takes a handful of frames, not thirty,
// ends on time, and the frame after the sleep steps one frame, not the whole sleep.
TEST_F(StillScreen, TheLoopSleepsThroughAWaitWhichEndsOnTimeWithANormalFrameAfterIt) {
    struct Waiter : Behaviour {
        double endedAt = 0;
        float deltaAtEnd = 0;
        Routine Wait() {
            co_await WaitForSeconds{0.5f};
            endedAt = Time::timeAsDouble();
            deltaAtEnd = Time::deltaTime();
            Application::Quit();
        }
    };
    Settle();
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    const double start = Time::timeAsDouble();
    const int frames = Time::frameCount();
    waiter->StartRoutine(waiter->Wait());
    const auto realStart = std::chrono::steady_clock::now();
    EXPECT_EQ(RunFrameLoop(run.engine(), backend), LoopEnd::Quit);
    // The loop's first frame counts one frame of game time before any real time has passed.
    EXPECT_GE(std::chrono::steady_clock::now() - realStart, std::chrono::milliseconds(500 - 17));
    EXPECT_LT(Time::frameCount() - frames, 10) << "the loop spun instead of sleeping";
    EXPECT_GE(waiter->endedAt - start, 0.5);
    EXPECT_LE(waiter->deltaAtEnd, 1.0f / 60 + 1e-4f);
}

// The first frame after a sleep: the clocks and the timers take the whole sleep, the movements one frame.
TEST_F(StillScreen, TheFrameAfterASleepMovesOneFrameAndItsClocksTheWholeSleep) {
    struct Waiter : Behaviour {
        bool ended = false;
        Routine Wait() {
            co_await WaitForSeconds{1.5f};
            ended = true;
        }
    };
    auto* waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait());
    run.Step();
    const double gameTime = Time::timeAsDouble();
    const double realTime = Time::unscaledTimeAsDouble();
    run.engine().StepAfterSleep(2.0f, 1.0f / 60);
    EXPECT_NEAR(Time::timeAsDouble() - gameTime, 2.0, 1e-6);
    EXPECT_NEAR(Time::unscaledTimeAsDouble() - realTime, 2.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::sinceLastFrame(), 2.0f);
    EXPECT_TRUE(waiter->ended);
}

// Work posted from another thread wakes a sleeping loop with nothing else due.
TEST_F(StillScreen, APostFromAnotherThreadWakesTheSleepingLoop) {
    Settle();
    std::thread poster([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        MainThread::Post([] { Application::Quit(); });
    });
    EXPECT_EQ(RunFrameLoop(run.engine(), backend), LoopEnd::Quit);
    poster.join();
}

} // namespace
