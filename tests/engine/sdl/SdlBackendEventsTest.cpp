/*
 * Pushes SDL events and checks what game code sees of them: pointer calls, keys, scrolling,
 * pausing and quitting. Events wait in SDL's queue until run.Step() or RunFrameLoop runs a frame,
 * so the tests push first and step afterwards. Surface and Lifecycle store their calls as strings
 * in order, which lets one comparison cover content, order and unwanted repeats.
 */
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Surface : Behaviour, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string> calls;
    // The casts drop fractions, so positions compare as whole pixels.
    void Record(const char* kind, Vector2 position) {
        calls.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(position.x)) + "," +
                        std::to_string(static_cast<int>(position.y)));
    }
    void OnPointerDown(const PointerEventData& event) override { Record("down", event.position); }
    void OnDrag(const PointerEventData& event) override { Record("drag", event.position); }
    void OnPointerUp(const PointerEventData& event) override { Record("up", event.position); }
};

struct Lifecycle : Behaviour {
    std::vector<std::string> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
};

struct BackendEvents : testing_support::SdlScene {};

// SDL measures y from the top and the event system from the bottom: on a window 960 high, 200
// becomes 760 and 260 becomes 700.
TEST_F(BackendEvents, MouseInputReachesTheEventSystemAsPressDragAndReleaseWithYUp) {
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>()->Fill();
    GameObject* panel = GameObject::Create("panel");
    panel->transform()->SetParent(canvas->transform());
    panel->AddComponent<RectTransform>()->Fill();
    panel->AddComponent<Graphic>();
    auto* surface = panel->AddComponent<Surface>();
    run.Step();
    ASSERT_EQ(Screen::width(), 540);
    ASSERT_EQ(Screen::height(), 960);

    // All three events fall into one frame, so they must be delivered one by one and not merged
    // into the mouse's final state.
    PushMouseButton(backend.window(), {100, 200}, true);
    PushMouseMotion(backend.window(), {100, 200}, {150, 260});
    PushMouseButton(backend.window(), {150, 260}, false);
    run.Step();
    EXPECT_EQ(surface->calls, (std::vector<std::string>{"down 100,760", "drag 150,700", "up 150,700"}));
}

TEST_F(BackendEvents, EscapeIsTheBackKeyForTheFrameItArrivesIn) {
    struct BackWatcher : Behaviour {
        std::vector<bool> frames;
        void Update() override { frames.push_back(Input::GetKeyDown(Key::Back)); }
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<BackWatcher>();
    run.Step();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    // The first step ran before the press, and these two cover its frame and the one after. No
    // key-up is sent, so the last false shows that GetKeyDown reports the press and not the
    // holding.
    run.Step(2);
    EXPECT_EQ(watcher->frames, (std::vector<bool>{false, true, false}));
}

// An arrow key reads as held from its press to its release, or until the window loses the focus and with it
// the release; the wheel's notches are the frame's scroll.
TEST_F(BackendEvents, ArrowKeysAreHeldUntilReleasedOrTheFocusGoesAndTheWheelScrollsAFrame) {
    const auto push = [](Uint32 type, SDL_Keycode sym) {
        SDL_Event key{};
        key.type = type;
        key.key.keysym.sym = sym;
        SDL_PushEvent(&key);
    };
    push(SDL_KEYDOWN, SDLK_LEFT);
    push(SDL_KEYDOWN, SDLK_UP);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&wheel);
    run.Step();
    EXPECT_TRUE(Input::GetKey(Key::Left) && Input::GetKey(Key::Up));
    // A step without new events tells a held key from a fresh press, and shows that the scroll is
    // cleared.
    run.Step();
    EXPECT_TRUE(Input::GetKey(Key::Left)) << "held over frames";
    EXPECT_EQ(Input::mouseScrollDelta(), 0) << "the scroll was the frame's";
    push(SDL_KEYUP, SDLK_LEFT);
    run.Step();
    EXPECT_FALSE(Input::GetKey(Key::Left));
    // Releasing one arrow must leave the other held.
    EXPECT_TRUE(Input::GetKey(Key::Up));
    // No key-up is sent for the up arrow, so the focus loss alone has to release it.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    run.Step();
    EXPECT_FALSE(Input::GetKey(Key::Up));
}

TEST_F(BackendEvents, MinimisingPausesRestoringResumesAndClosingQuitsTheLoop) {
    auto* lifecycle = GameObject::Create("lifecycle")->AddComponent<Lifecycle>();
    EXPECT_EQ(RunFrameLoop(run.engine(), backend, 3), LoopEnd::FrameLimit);
    EXPECT_EQ(Time::frameCount(), 3);
    // Set again after RunFrameLoop so that the steps below reach this backend, whatever the loop
    // left in place.
    run.engine().SetFrameStages(&backend);

    // Minimising also takes the focus, so two events arrive for one change, and they must give a
    // single "pause". Restoring is the same with "resume".
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    run.Step();
    EXPECT_TRUE(backend.paused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    run.Step();
    EXPECT_EQ(lifecycle->calls, (std::vector<std::string>{"pause", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(RunFrameLoop(run.engine(), backend, 100), LoopEnd::Quit);
    // Three frames from the first loop, two single steps and one for the quit: the loop ended in
    // the frame that received it, far below its limit of 100.
    EXPECT_EQ(Time::frameCount(), 6);
    EXPECT_EQ(lifecycle->calls, (std::vector<std::string>{"pause", "resume", "quit"}));
}

} // namespace
