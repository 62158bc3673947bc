#include "app/Demo.h"

#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/gallery/GroupsController.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/DragPlanner.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/settings/GameSettings.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/WinScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

namespace {

using engine::Vector2;

// Generous limits, in real time since an off-screen demo runs unpaced: a picture takes a few seconds and a
// few hundred drags; a stuck demo must not run for ever.
constexpr float MaxWaitSeconds = 30;
constexpr int MaxDragFrames = 5000;
// The mid-rotation screenshot comes this many drags into a picture.
constexpr int TurningShotFrame = 4;
// The pointer lifts and starts a new stroke from the middle before it comes this close to an edge.
constexpr float EdgeMargin = 2;
// Strokes that scroll the gallery to an element; the longest gallery takes a few.
constexpr int MaxScrollStrokes = 20;

engine::AdOverlay::View AdOverlay() {
    return engine::AdOverlay::Current();
}

Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Screenshots sort in the order they were taken: 00 are the splash and the consent, then one number per
// picture.
std::string PictureName(int index, const game::Palette& picture) {
    const std::string number = std::to_string(index + 1);
    const std::string stem = picture.sprite ? picture.sprite->texturePath.stem().string() : "";
    return std::string(number.size() < 2 ? "0" : "") + number + "-" + stem;
}

// SDL's mouse events are in window units from the top-left corner.
SDL_Point ToWindow(const engine::SdlWindow& window, Vector2 pixels) {
    const engine::PixelSize windowSize = window.windowSize();
    const engine::PixelSize drawable = window.drawableSize();
    const float scaleX = static_cast<float>(windowSize.width) / static_cast<float>(drawable.width);
    const float scaleY = static_cast<float>(windowSize.height) / static_cast<float>(drawable.height);
    return {static_cast<int>(pixels.x * scaleX),
            static_cast<int>((static_cast<float>(drawable.height) - pixels.y) * scaleY)};
}

} // namespace

void DemoPlayer::Start() {
    StartRoutine(Play());
}

void DemoPlayer::Update() {
    const std::vector<engine::CaptureResult>& results = backend->captureResults();
    while (capturesSeen < results.size()) {
        const engine::CaptureResult& result = results[capturesSeen++];
        if (!result.written()) {
            Fail("cannot write the screenshot " + result.path.string() + ": " + result.error);
            return;
        }
        shots.push_back(result.path);
    }
}

// The first start as a new player meets it: the splash, the consent, the tutorial's pictures each through the
// win screen, then the gallery: a picture of it, a locked one, a puzzle set's part, and a long scroll back
// up.
engine::Routine DemoPlayer::Play() {
    co_await PlaySplash();
    if (!failureText.empty()) {
        co_return;
    }
    const float loadEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] {
        return engine::FindFirstObjectByType<game::UIController>() != nullptr ||
               engine::Time::unscaledTime() > loadEnd;
    }};
    if (!engine::FindFirstObjectByType<game::UIController>()) {
        Fail("the main scene never loaded");
        co_return;
    }
    game::PictureRotate::Instance().Finished().AddListener(*this, [this] { ++finishedCount; });
    co_await PlayFirstStart();
    if (failureText.empty()) {
        co_await PlayGallery();
    }
    if (failureText.empty()) {
        co_await PlayPuzzleSet();
    }
    if (failureText.empty()) {
        co_await ScrollGallery();
    }
    if (failureText.empty()) {
        co_await PlaySettings();
    }
    // The last screenshot is written at the end of this frame; Update learns of it in the next.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    engine::Application::Quit();
}

// The splash's consent answered with a tap on its button, when it asks, and the logo once it has landed.
engine::Routine DemoPlayer::PlaySplash() {
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] {
        return engine::FindFirstObjectByType<game::LumivaroLogoScript>() != nullptr ||
               engine::Time::unscaledTime() > waitEnd;
    }};
    const engine::Ref<game::LumivaroLogoScript> splash =
        engine::FindFirstObjectByType<game::LumivaroLogoScript>();
    if (!splash) {
        Fail("the splash never loaded");
        co_return;
    }
    // A frame on, the splash has chosen between its consent and its logo.
    co_await engine::NextFrame{};
    if (splash->consentObject && splash->consentObject->activeInHierarchy()) {
        Capture("00-launch-consent");
        TapOn(*splash->consentObject->GetComponentInChildren<engine::Button>()->gameObject());
    }
    auto landed = [&] {
        return splash && !splash->frameImage->gameObject()->activeSelf() && !splash->logoAnimator->playing();
    };
    co_await engine::WaitUntil{[&] { return !splash || landed() || engine::Time::unscaledTime() > waitEnd; }};
    if (landed()) {
        Capture("00-launch-logo");
    } else if (splash) {
        Fail("the splash's logo never landed");
    } else {
        engine::Log::Info("Demo: the main scene came before the splash's logo landed");
    }
}

engine::Routine DemoPlayer::PlayFirstStart() {
    game::UIController& ui = game::UIController::Instance();
    co_await WaitUntilShown(ui.privacyPanel, "the privacy panel");
    if (!failureText.empty()) {
        co_return;
    }
    Capture("00-privacy");
    TapOn(
        *ui.privacyPanel->gameObject()->GetComponent<game::StartPrivacyPolicy>()->acceptButton->gameObject());
    const engine::Ref<game::PictureDataBase> tutorial = game::DataBaseGetter::Instance().tutorialDatabase;
    const int count = static_cast<int>(tutorial->pictures.size());
    for (int index = 0; index < count && failureText.empty(); ++index) {
        co_await PlayPicture(PictureName(index, tutorial->pictures[static_cast<std::size_t>(index)]));
        if (failureText.empty()) {
            TapOn(*game::WinScreen::Instance().continueButton->gameObject());
        }
    }
    co_await WaitUntilShown(ui.galleryPanel, "the gallery");
    if (failureText.empty()) {
        Capture("04-gallery");
    }
}

// An open picture played from its cell, then a tap on a locked one.
engine::Routine DemoPlayer::PlayGallery() {
    game::UIController& ui = game::UIController::Instance();
    game::GroupsController& groups = game::GroupsController::Instance();
    game::Cell* open = groups.CellShowing(3);
    if (!open) {
        Fail("the gallery has no fourth picture");
        co_return;
    }
    co_await ScrollToMiddle(*open->gameObject());
    TapOn(*open->gameObject());
    co_await PlayPicture("05-gallery-picture");
    if (!failureText.empty()) {
        co_return;
    }
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(ui.galleryPanel, "the gallery after a picture");
    for (int index = 0; game::Cell* cell = groups.CellShowing(index); ++index) {
        if (cell->state() == game::CellState::Locked) {
            TapOn(*cell->gameObject());
            co_await engine::WaitForSecondsRealtime{0.5f};
            Capture("06-locked-picture");
            break;
        }
    }
}

// The puzzle sets above the sections leave the cells below the gallery's fold, and a scrolled gallery
// leaves the sets above it: slow drags bring the element to the middle third of the screen, each stroke
// resting before it lifts so that the content does not glide on.
engine::Routine DemoPlayer::ScrollToMiddle(const engine::GameObject& element) {
    constexpr int Steps = 10;
    const Vector2 screen = ScreenSize();
    for (int stroke = 0; stroke < MaxScrollStrokes; ++stroke) {
        const float distance = screen.y * 0.5f - engine::Canvas::ScreenCentreOf(element).y;
        if (std::abs(distance) < screen.y / 6) {
            co_return;
        }
        const float length = std::clamp(distance, -screen.y * 0.4f, screen.y * 0.4f);
        Lift();
        pointer = {screen.x * 0.5f, screen.y * (distance > 0 ? 0.3f : 0.7f)};
        PushButton(true);
        for (int step = 0; step < Steps; ++step) {
            PushMotion(pointer + Vector2{0, length / Steps});
            co_await engine::NextFrame{};
        }
        co_await engine::WaitForSecondsRealtime{0.2f};
        Lift();
        co_await engine::NextFrame{};
    }
}

// The first puzzle set opened from its preview, a part of it solved, and back to the gallery.
engine::Routine DemoPlayer::PlayPuzzleSet() {
    game::UIController& ui = game::UIController::Instance();
    auto* preview = engine::FindFirstObjectByType<game::PuzzlePreview>();
    if (!preview) {
        co_return;
    }
    co_await ScrollToMiddle(*preview->gameObject());
    TapOn(*preview->gameObject());
    co_await WaitUntilShown(ui.puzzlePanel, "the puzzle set");
    if (!failureText.empty()) {
        co_return;
    }
    Capture("07-puzzle-set");
    game::PuzzleController& set = *game::PuzzleScreen::Instance().puzzleSets.front();
    TapOn(*set.parts.front().button->gameObject());
    co_await PlayPicture("08-puzzle-part");
    if (!failureText.empty()) {
        co_return;
    }
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(ui.puzzlePanel, "the puzzle set after its part");
    if (!failureText.empty()) {
        co_return;
    }
    Capture("09-puzzle-set-part-solved");
    TapOn(*game::PuzzleScreen::Instance().backButton->gameObject());
    co_await WaitUntilShown(ui.galleryPanel, "the gallery after the puzzle set");
}

// A fling far down the gallery, then its back-to-top button.
engine::Routine DemoPlayer::ScrollGallery() {
    auto* navigation = engine::FindFirstObjectByType<game::GalleryNavigation>();
    if (!navigation) {
        co_return;
    }
    const Vector2 screen = ScreenSize();
    Lift();
    pointer = {screen.x * 0.5f, screen.y * 0.25f};
    PushButton(true);
    for (int step = 0; step < 8; ++step) {
        PushMotion(pointer + Vector2{0, screen.y * 0.07f});
        co_await engine::NextFrame{};
    }
    Lift();
    // On a tall screen the gallery may end before the button's threshold: the fling then stops at the end.
    const auto* scroll = engine::FindFirstObjectByType<engine::ScrollRect>();
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] {
        return navigation->shown() || (scroll && scroll->velocity() == 0) ||
               engine::Time::unscaledTime() > waitEnd;
    }};
    if (!navigation->shown() && !(scroll && scroll->normalizedPosition() == 0)) {
        Fail("the back-to-top button never came after a long scroll");
        co_return;
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    Capture("10-gallery-scrolled");
    if (!navigation->shown()) {
        engine::Log::Info("Demo: the gallery is too short on this screen for its back-to-top button");
        Capture("11-gallery-top");
        co_return;
    }
    TapOn(*navigation->scrollTopButton->gameObject());
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[&] {
        return !navigation->scrollingToTop() || engine::Time::unscaledTime() > waitEnd + MaxWaitSeconds;
    }};
    co_await engine::WaitForSecondsRealtime{0.5f};
    Capture("11-gallery-top");
}

// The settings panel opened with the gallery's gear button, each switch turned off and on again with taps,
// and the panel closed with its own button.
engine::Routine DemoPlayer::PlaySettings() {
    const engine::Transform* gear =
        game::UIController::Instance().galleryPanel->transform()->Find("Header/Settings");
    game::GameSettings& settings = game::GameSettings::Instance();
    const engine::Ref<game::CanvasGroupAnimation> panel =
        settings.gameObject()->GetComponent<game::CanvasGroupAnimation>();
    if (!gear || !panel) {
        Fail("the gallery has no settings button or there is no settings panel");
        co_return;
    }
    TapOn(*gear->gameObject());
    co_await WaitUntilShown(panel, "the settings panel");
    if (!failureText.empty()) {
        co_return;
    }
    Capture("12-settings");
    for (const engine::Ref<engine::Toggle>& toggle : {settings.soundToggle, settings.musicToggle}) {
        for (const bool on : {false, true}) {
            TapOn(*toggle->gameObject());
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
            if (toggle->isOn() != on) {
                Fail("a tap on the " + toggle->gameObject()->name + " switch did not turn it " +
                     (on ? "on" : "off"));
                co_return;
            }
        }
    }
    TapOn(*panel->transform()->Find("Card/Close")->gameObject());
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return panel->Group().alpha == 0 || engine::Time::unscaledTime() > waitEnd; }};
    if (panel->Group().alpha != 0) {
        Fail("the settings panel never closed");
    }
}

// One picture: the scattered cloud as rotation starts, the cloud turning, and the win screen over the
// solved picture.
engine::Routine DemoPlayer::PlayPicture(std::string name) {
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    const int finishedBefore = finishedCount;
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return rotate.RotationEnabled() || engine::Time::unscaledTime() > waitEnd; }};
    if (!rotate.RotationEnabled()) {
        Fail("picture " + name + " never became playable");
        co_return;
    }
    Capture(name + "-scattered");
    for (int frame = 0; rotate.RotationEnabled(); ++frame) {
        if (frame == MaxDragFrames) {
            Fail("picture " + name + " was not solved after " + std::to_string(frame) + " drags");
            co_return;
        }
        DragBy(game::DragPlanner::NextDrag(rotate.transform()->rotation(), rotate.targetAngles.front(),
                                           rotate.sensitivity, ScreenSize()));
        if (frame == TurningShotFrame) {
            Capture(name + "-turning");
        }
        co_await engine::NextFrame{};
    }
    Lift();
    const float finishEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return finishedCount > finishedBefore || engine::Time::unscaledTime() > finishEnd; }};
    if (finishedCount <= finishedBefore) {
        Fail("picture " + name + " was solved but never finished");
        co_return;
    }
    co_await WaitUntilShown(game::UIController::Instance().winPanel, "the win screen after " + name);
    if (!failureText.empty()) {
        co_return;
    }
    ++solved;
    Capture(name + "-solved");
}

// Fades are in game time and the demo runs unpaced, so a panel is waited for by the state it ends in.
engine::Routine DemoPlayer::WaitUntilShown(engine::Ref<game::CanvasGroupAnimation> panel, std::string what) {
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    auto shown = [&] {
        return panel && panel->gameObject()->activeInHierarchy() && panel->Group().alpha == 1 &&
               panel->Group().interactable;
    };
    co_await engine::WaitUntil{
        [&] { return shown() || AdOverlay().fullScreen || engine::Time::unscaledTime() > waitEnd; }};
    if (AdOverlay().fullScreen) {
        co_await CloseAd();
        co_await WaitUntilShown(panel, what);
        co_return;
    }
    if (!shown()) {
        Fail(what + " never showed");
    }
}

// A full-screen ad in front of the game: a screenshot of it, then a tap on its close button.
engine::Routine DemoPlayer::CloseAd() {
    co_await engine::NextFrame{};
    const engine::AdFormat format = AdOverlay().fullScreen->format;
    Capture(NextAdShotName(format == engine::AdFormat::Interstitial ? "interstitial" : "rewarded"));
    co_await engine::NextFrame{};
    const Vector2 screen = ScreenSize();
    const engine::PixelRect close = engine::AdOverlay::LayoutFor(screen.x, screen.y).closeButton;
    Lift();
    pointer = {close.left + close.width / 2, screen.y - (close.top + close.height / 2)};
    PushButton(true);
    PushButton(false);
    co_await engine::NextFrame{};
}

std::string DemoPlayer::NextAdShotName(const std::string& kind) {
    return "ad-" + std::to_string(++adsSeen) + "-" + kind;
}

void DemoPlayer::TapOn(const engine::GameObject& element) {
    Lift();
    pointer = engine::Canvas::ScreenCentreOf(element);
    PushButton(true);
    PushButton(false);
}

void DemoPlayer::Capture(const std::string& name) {
    engine::ScreenCapture::CaptureScreenshot(screenshotFolder / (name + ".png"));
}

void DemoPlayer::Fail(std::string text) {
    failureText = std::move(text);
    engine::Log::Error("Demo: " + failureText);
    engine::Application::Quit();
}

void DemoPlayer::DragBy(Vector2 pixels) {
    if (pixels == Vector2{}) {
        return;
    }
    const Vector2 screen = ScreenSize();
    const Vector2 to = pointer + pixels;
    const bool inside = to.x >= EdgeMargin && to.y >= EdgeMargin && to.x <= screen.x - EdgeMargin &&
                        to.y <= screen.y - EdgeMargin;
    if (pressed && !inside) {
        Lift();
    }
    if (!pressed) {
        pointer = screen * 0.5f;
        PushButton(true);
    }
    PushMotion(pointer + pixels);
}

void DemoPlayer::Lift() {
    if (pressed) {
        PushButton(false);
    }
}

void DemoPlayer::PushButton(bool down) {
    engine::SdlWindow& window = backend->window();
    engine::PushMouseButton(window, ToWindow(window, pointer), down);
    pressed = down;
}

void DemoPlayer::PushMotion(Vector2 to) {
    engine::SdlWindow& window = backend->window();
    engine::PushMouseMotion(window, ToWindow(window, pointer), ToWindow(window, to));
    pointer = to;
}

} // namespace app
