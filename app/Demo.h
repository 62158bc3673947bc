#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Animator.h"
#include "game/gallery/Cell.h"
#include "game/panels/CanvasGroupAnimation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SdlBackend;
} // namespace engine

namespace app {

// The self-playing demo: the game as a first-time player meets it, the splash's consent answered and its
// logo seen, the privacy consent accepted, every tutorial picture solved with real mouse drags pushed into
// SDL's event queue and continued from its win screen with a real tap, up to the gallery; then a gallery
// picture with the interstitial after it, a locked picture opened with a rewarded ad, a puzzle set's part,
// the opened picture with a paid hint and the rate prompt answered "later", a long scroll down the gallery
// and back with its button, and the settings panel with its switches turned off and on. A screenshot of each
// screen. It lives in the scene that survives loads and starts with the splash; it quits the application
// when done, when the game stops making progress or when a screenshot cannot be written (failure() then says
// why). A failure ends the demo where it comes: no step after it runs.
//
// It plans in the routine step, after PictureRotate has applied the frame's drag, so each drag is worked
// out from the orientation that the previous one produced.
class DemoPlayer : public engine::Behaviour {
public:
    // Set before the player wakes.
    engine::SdlBackend* backend = nullptr;
    std::filesystem::path screenshotFolder;

    // The screenshots the backend has written so far.
    std::vector<std::filesystem::path> screenshots() const;
    int picturesSolved() const { return solved; }
    // Empty while the demo goes to plan.
    const std::string& failure() const { return failureText; }

protected:
    void Start() override;
    // Learns how the captures of the previous frame went.
    void Update() override;

private:
    engine::Routine Play();
    engine::Routine PlaySplash();
    engine::Routine PlayFirstStart();
    engine::Routine PlayGallery();
    engine::Routine PlayPuzzleSet();
    engine::Routine ScrollGallery();
    engine::Routine PlaySettings();
    engine::Routine PlayMyPicture();
    engine::Routine ScrollToMiddle(const engine::GameObject& element);
    engine::Routine ShareFromWinScreen();
    engine::Routine UnlockPicture();
    game::Cell* FewestAdsLocked() const;
    engine::Routine PlayWithHint();
    engine::Routine TakeHint(const std::string& name);
    engine::Routine PlayPicture(std::string name, bool takeHint = false);
    engine::Routine WaitUntilShown(engine::Ref<game::CanvasGroupAnimation> panel, std::string what);
    engine::Routine WaitUntilOpen(engine::Ref<engine::Animator> popup, std::string what);
    engine::Routine ClosePopup(engine::Ref<engine::Animator> popup, std::string button);
    engine::Routine HandleAd(std::string shotPrefix);
    void TapOn(const engine::GameObject& element);
    void Capture(const std::string& name);

    // What a failing routine awaits: it never resumes, so neither does any routine waiting on it, and the
    // demo's steps stop where the failure came.
    struct Halt {
        bool await_ready() const noexcept { return false; }
        void await_suspend(engine::Routine::Handle) const noexcept {}
        void await_resume() const noexcept {}
    };
    // In a routine, as co_await Fail("why"): records the failure and halts the routine.
    [[nodiscard]] Halt Fail(std::string text);
    // Keeps the reason, logs it and asks the application to quit after this frame.
    void RecordFailure(std::string text);

    // The left mouse button as SDL events, positions in drawable pixels from the lower-left corner.
    void DragBy(engine::Vector2 pixels);
    void Lift();
    void PushButton(bool down);
    void PushMotion(engine::Vector2 to);

    // Its captures in the order asked for, which is the order the backend answers them in.
    std::vector<engine::CaptureResult> captures;
    std::size_t capturesChecked = 0;
    int solved = 0;
    int finishedCount = 0;
    // The screenshot number of the step under way, which the ads it meets are named after.
    std::string stage = "00";
    engine::Ref<game::Cell> unlocked;
    std::string failureText;
    engine::Vector2 pointer;
    bool pressed = false;
};

} // namespace app
