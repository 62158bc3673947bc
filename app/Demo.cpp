#include "app/Demo.h"

#include "engine/core/NoFollowFile.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/platform/DroppedFiles.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Rate.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/gallery/GroupsController.h"
#include "game/gallery/ImportScreen.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/gameplay/DragPlanner.h"
#include "game/gameplay/PictureRotate.h"
#include "game/import/PngEncoder.h"
#include "game/panels/Notice.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/settings/GameSettings.h"
#include "game/settings/LocalizationBase.h"
#include "game/settings/LocalizationKeys.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/GameScreen.h"
#include "game/ui/WinScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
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
// Strokes that scroll the gallery to an element; the player's own pictures, after every section, take the
// most.
constexpr int MaxScrollStrokes = 40;
// A locked picture is tapped at most this many times, each asking for one rewarded ad.
constexpr int MaxAdAttempts = 12;
// The hint's turn takes about two seconds of game time.
constexpr float HintTurnSeconds = 2.5f;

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

std::vector<std::filesystem::path> DemoPlayer::screenshots() const {
    std::vector<std::filesystem::path> written;
    for (const engine::CaptureResult& capture : captures) {
        if (capture.written()) {
            written.push_back(capture.path());
        }
    }
    return written;
}

void DemoPlayer::Start() {
    StartRoutine(Play());
}

void DemoPlayer::Update() {
    for (; capturesChecked < captures.size() && !captures[capturesChecked].pending(); ++capturesChecked) {
        const engine::CaptureResult& result = captures[capturesChecked];
        if (!result.written()) {
            RecordFailure("cannot write the screenshot " + result.path().string() + ": " + result.error());
            // Every routine of the demo waits in a later step, so none runs again.
            StopAllRoutines();
            return;
        }
    }
}

// The first start as a new player meets it: the splash, the consent, the tutorial's pictures each through the
// win screen, then the gallery: a picture of it with the interstitial after it, a locked one opened with a
// rewarded ad, a puzzle set's part, the opened picture played with a paid hint and the rate prompt after it
// answered "later", and a long scroll back up.
engine::Routine DemoPlayer::Play() {
    co_await PlaySplash();
    const float loadEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] {
        return engine::FindFirstObjectByType<game::UIController>() != nullptr ||
               engine::Time::unscaledTime() > loadEnd;
    }};
    if (!engine::FindFirstObjectByType<game::UIController>()) {
        co_await Fail("the main scene never loaded");
    }
    game::PictureRotate::Instance().Finished().AddListener(*this, [this] { ++finishedCount; });
    co_await PlayFirstStart();
    co_await PlayGallery();
    co_await UnlockPicture();
    co_await PlayPuzzleSet();
    co_await PlayWithHint();
    co_await ScrollGallery();
    co_await PlaySettings();
    co_await PlayMyPicture();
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
        co_await Fail("the splash never loaded");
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
        co_await Fail("the splash's logo never landed");
    } else {
        engine::Log::Info("Demo: the main scene came before the splash's logo landed");
    }
}

engine::Routine DemoPlayer::PlayFirstStart() {
    game::UIController& ui = game::UIController::Instance();
    co_await WaitUntilShown(ui.privacyPanel, "the privacy panel");
    Capture("00-privacy");
    TapOn(
        *ui.privacyPanel->gameObject()->GetComponent<game::StartPrivacyPolicy>()->acceptButton->gameObject());
    const engine::Ref<game::PictureDataBase> tutorial = game::DataBaseGetter::Instance().tutorialDatabase;
    const int count = static_cast<int>(tutorial->pictures.size());
    for (int index = 0; index < count; ++index) {
        co_await PlayPicture(PictureName(index, tutorial->pictures[static_cast<std::size_t>(index)]));
        TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    }
    co_await WaitUntilShown(ui.galleryPanel, "the gallery");
    Capture("04-gallery");
}

// An open picture played from its cell and shared from its win screen (the tutorial's win screens have no
// share button); the interstitial that comes after the fourth level is closed.
engine::Routine DemoPlayer::PlayGallery() {
    game::Cell* open = game::GroupsController::Instance().CellShowing(3);
    if (!open) {
        co_await Fail("the gallery has no fourth picture");
    }
    co_await ScrollToMiddle(*open->gameObject());
    TapOn(*open->gameObject());
    co_await PlayPicture("05-gallery-picture");
    co_await ShareFromWinScreen();
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(game::UIController::Instance().galleryPanel, "the gallery after a picture");
}

// The locked picture that needs the fewest ads, tapped until it opens: each tap asks for a rewarded ad,
// watched to its end, and the reward's popup is closed. An ad that has not loaded yet leaves only the
// pending popup, which is closed before the next try.
engine::Routine DemoPlayer::UnlockPicture() {
    game::Cell* locked = FewestAdsLocked();
    if (!locked) {
        co_await Fail("the gallery has no locked picture");
    }
    unlocked = locked;
    co_await ScrollToMiddle(*locked->gameObject());
    co_await engine::WaitForSecondsRealtime{0.3f};
    Capture("06-locked-picture");
    game::AdsManager& ads = game::AdsManager::Instance();
    bool rewardShot = false;
    for (int attempt = 0; attempt < MaxAdAttempts && locked->state() == game::CellState::Locked; ++attempt) {
        TapOn(*locked->gameObject());
        co_await engine::WaitForSecondsRealtime{0.5f};
        if (!AdOverlay().fullScreen) {
            co_await ClosePopup(ads.pendingPanel, "Close");
            co_await engine::WaitForSecondsRealtime{1};
            continue;
        }
        co_await HandleAd("06");
        co_await WaitUntilOpen(ads.grantedPanel, "the reward's popup");
        if (!rewardShot) {
            Capture("06-reward-earned");
            rewardShot = true;
        }
        co_await ClosePopup(ads.grantedPanel, "Done");
    }
    if (locked->state() == game::CellState::Locked) {
        co_await Fail("the locked picture did not open after " + std::to_string(MaxAdAttempts) + " tries");
    }
    Capture("06-picture-opened");
}

game::Cell* DemoPlayer::FewestAdsLocked() const {
    game::GroupsController& groups = game::GroupsController::Instance();
    const game::PictureDataBase& pictures = *game::DataBaseGetter::Instance().galleryDatabase;
    game::Cell* fewest = nullptr;
    for (int index = 0; game::Cell* cell = groups.CellShowing(index); ++index) {
        const auto adsNeeded = [&](const game::Cell& c) {
            return pictures.pictures[static_cast<std::size_t>(c.index())].countAdsForOpen;
        };
        if (cell->state() == game::CellState::Locked && (!fewest || adsNeeded(*cell) < adsNeeded(*fewest))) {
            fewest = cell;
        }
    }
    return fewest;
}

// The picture opened with an ad, played as the sixth level: a hint bought with a rewarded ad turns it
// close to its solution, and the rate prompt that the sixth level brings is answered "later".
engine::Routine DemoPlayer::PlayWithHint() {
    if (!unlocked) {
        co_return;
    }
    co_await ScrollToMiddle(*unlocked->gameObject());
    TapOn(*unlocked->gameObject());
    co_await PlayPicture("10-hint-picture", true);
    game::UIController& ui = game::UIController::Instance();
    co_await WaitUntilShown(ui.ratePanel, "the rate prompt");
    Capture("10-rate-prompt");
    TapOn(*ui.ratePanel->gameObject()->GetComponent<game::Rate>()->laterButton->gameObject());
    co_await WaitUntilShown(ui.winPanel, "the win screen after the rate prompt");
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(ui.galleryPanel, "the gallery after the hinted picture");
}

// The hint as a player buys it: a touch once the game screen has come starts its timer, the offer comes once
// the delay has passed and a rewarded ad is ready, and the ad watched to its end turns the cloud.
engine::Routine DemoPlayer::TakeHint(const std::string& name) {
    game::GameScreen& screen = game::GameScreen::Instance();
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] { return screen.inGame || engine::Time::unscaledTime() > waitEnd; }};
    Lift();
    pointer = ScreenSize() * 0.5f;
    PushButton(true);
    PushButton(false);
    const auto offered = [&] { return screen.hintOffered && screen.hintOffer->Group().alpha == 1; };
    co_await engine::WaitUntil{[&] { return offered() || engine::Time::unscaledTime() > waitEnd; }};
    if (!offered()) {
        co_await Fail("no hint was offered in " + name);
    }
    Capture(name + "-hint-offer");
    TapOn(*screen.hintButton->gameObject());
    co_await engine::WaitForSecondsRealtime{0.5f};
    co_await HandleAd(name.substr(0, 2));
    game::AdsManager& ads = game::AdsManager::Instance();
    co_await WaitUntilOpen(ads.grantedPanel, "the hint's reward popup");
    co_await ClosePopup(ads.grantedPanel, "Done");
    co_await engine::WaitForSeconds{HintTurnSeconds};
    Capture(name + "-hint-turned");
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
    Capture("07-puzzle-set");
    game::PuzzleController& set = *game::PuzzleScreen::Instance().puzzleSets.front();
    TapOn(*set.parts.front().button->gameObject());
    co_await PlayPicture("08-puzzle-part");
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(ui.puzzlePanel, "the puzzle set after its part");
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
        co_await Fail("the back-to-top button never came after a long scroll");
    }
    co_await engine::WaitForSecondsRealtime{0.5f};
    Capture("11-gallery-scrolled");
    if (!navigation->shown()) {
        engine::Log::Info("Demo: the gallery is too short on this screen for its back-to-top button");
        Capture("12-gallery-top");
        co_return;
    }
    TapOn(*navigation->scrollTopButton->gameObject());
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[&] {
        return !navigation->scrollingToTop() || engine::Time::unscaledTime() > waitEnd + MaxWaitSeconds;
    }};
    co_await engine::WaitForSecondsRealtime{0.5f};
    Capture("12-gallery-top");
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
        co_await Fail("the gallery has no settings button or there is no settings panel");
    }
    TapOn(*gear->gameObject());
    co_await WaitUntilShown(panel, "the settings panel");
    Capture("13-settings");
    for (const engine::Ref<engine::Toggle>& toggle : {settings.soundToggle, settings.musicToggle}) {
        for (const bool on : {false, true}) {
            TapOn(*toggle->gameObject());
            co_await engine::NextFrame{};
            co_await engine::NextFrame{};
            if (toggle->isOn() != on) {
                co_await Fail("a tap on the " + toggle->gameObject()->name + " switch did not turn it " +
                              (on ? "on" : "off"));
            }
        }
    }
    TapOn(*panel->transform()->Find("Card/Close")->gameObject());
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return panel->Group().alpha == 0 || engine::Time::unscaledTime() > waitEnd; }};
    if (panel->Group().alpha != 0) {
        co_await Fail("the settings panel never closed");
    }
}

// One picture: the scattered cloud as rotation starts, the cloud turning (or the hint, when asked for), and
// the win screen over the solved picture.
engine::Routine DemoPlayer::PlayPicture(std::string name, bool takeHint) {
    stage = name.substr(0, 2);
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    const int finishedBefore = finishedCount;
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return rotate.RotationEnabled() || engine::Time::unscaledTime() > waitEnd; }};
    if (!rotate.RotationEnabled()) {
        co_await Fail("picture " + name + " never became playable");
    }
    co_await WaitUntilShown(game::UIController::Instance().gamePanel, "the game screen for " + name);
    Capture(name + "-scattered");
    if (takeHint) {
        co_await TakeHint(name);
    }
    for (int frame = 0; rotate.RotationEnabled(); ++frame) {
        if (frame == MaxDragFrames) {
            co_await Fail("picture " + name + " was not solved after " + std::to_string(frame) + " drags");
        }
        DragBy(game::DragPlanner::NextDrag(rotate.transform()->rotation(), rotate.targetAngles.front(),
                                           rotate.sensitivity, ScreenSize()));
        if (frame == TurningShotFrame && !takeHint) {
            Capture(name + "-turning");
        }
        co_await engine::NextFrame{};
    }
    Lift();
    const float finishEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return finishedCount > finishedBefore || engine::Time::unscaledTime() > finishEnd; }};
    if (finishedCount <= finishedBefore) {
        co_await Fail("picture " + name + " was solved but never finished");
    }
    co_await WaitUntilShown(game::UIController::Instance().winPanel, "the win screen after " + name);
    ++solved;
    Capture(name + "-solved");
}

// An image as a player's photo might be, made here so the demo needs no file of its own: an evening sky
// getting lighter towards the hills, a low sun, a house with a lit window, more colours than a picture
// keeps. It is dropped as a file onto the game, previewed at the small size, kept, and played from its cell.
engine::Routine DemoPlayer::PlayMyPicture() {
    game::RgbaImage photo(240, 180);
    for (int y = 0; y < photo.height; ++y) {
        for (int x = 0; x < photo.width; ++x) {
            const int sunX = x - 170, sunY = y - 70;
            const bool sun = sunX * sunX + sunY * sunY < 500;
            const bool hill = y > 120 + (x - 100) * (x - 100) / 400;
            const bool house = x > 50 && x < 110 && y > 95 && y < 140;
            const bool roof = y <= 95 && y > 65 && std::abs(x - 80) < (y - 65) + 5;
            const bool window = x > 70 && x < 90 && y > 105 && y < 122;
            const auto shade = static_cast<std::uint8_t>(y / 2);
            photo.At(x, y) = window  ? engine::Color32{255, 230, 120, 255}
                             : house ? engine::Color32{200, 120, 90, 255}
                             : roof  ? engine::Color32{120, 50, 50, 255}
                             : sun   ? engine::Color32{255, 200, 80, 255}
                             : hill  ? engine::Color32{static_cast<std::uint8_t>(40 + x / 8),
                                                      static_cast<std::uint8_t>(110 + shade / 3), 60, 255}
                                     : engine::Color32{static_cast<std::uint8_t>(70 + shade),
                                                      static_cast<std::uint8_t>(90 + shade), 200, 255};
        }
    }
    const std::filesystem::path file = screenshotFolder.parent_path() / "demo-photo.png";
    if (const std::string error = engine::NoFollowFile::Replace(file, game::PngEncoder::Encode(photo));
        !error.empty()) {
        co_await Fail("cannot write the demo's image " + file.string() + ": " + error);
    }
    engine::DroppedFiles::Push(file);
    game::ImportScreen& import = game::ImportScreen::Instance();
    co_await WaitUntilShown(import.panel, "the preview of the dropped image");
    TapOn(*import.sizeButtons[0]->gameObject());
    co_await engine::WaitForSecondsRealtime{0.2f};
    Capture("14-import-preview");
    TapOn(*import.keepButton->gameObject());
    game::UIController& ui = game::UIController::Instance();
    co_await WaitUntilShown(ui.galleryPanel, "the gallery after keeping the picture");
    game::MyPicturesSection& section = game::MyPicturesSection::Instance();
    if (section.pictureCount() != 1) {
        co_await Fail("the kept picture is not in the gallery's section of the player's pictures");
    }
    engine::Ref<game::MyPictureCell> cell = section.cells.front();
    co_await ScrollToMiddle(*cell->gameObject());
    co_await engine::WaitForSecondsRealtime{0.3f};
    Capture("14-my-pictures");
    TapOn(*cell->gameObject());
    co_await PlayPicture("14-my-picture");
    TapOn(*game::WinScreen::Instance().continueButton->gameObject());
    co_await WaitUntilShown(ui.galleryPanel, "the gallery after the player's picture");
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
        co_await HandleAd(stage);
        co_await WaitUntilShown(panel, what);
        co_return;
    }
    if (!shown()) {
        co_await Fail(what + " never showed");
    }
}

// The win screen's share button: the screenshot is written and shared, and the notice that says where it
// lies on this machine, which has no share sheet, is captured.
engine::Routine DemoPlayer::ShareFromWinScreen() {
    const engine::Transform* share = game::UIController::Instance().winPanel->transform()->Find("Card/Share");
    const auto* notice = engine::FindFirstObjectByType<game::Notice>();
    if (!share || !notice) {
        co_await Fail("the win screen has no share button or there is no notice");
    }
    TapOn(*share->gameObject());
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    const auto told = [&] { return notice->panel->Group().alpha == 1; };
    co_await engine::WaitUntil{[&] { return told() || engine::Time::unscaledTime() > waitEnd; }};
    if (!told()) {
        co_await Fail("sharing from the win screen told the player nothing");
    }
    if (notice->label->text ==
        game::LocalizationBase::GetText(game::LocalizationKeys::NoticeScreenshotFailed)) {
        co_await Fail("sharing from the win screen could not save the screenshot");
    }
    Capture("05-gallery-picture-shared");
}

// The ad popups open with their "Show" animation; one has opened once that has ended.
engine::Routine DemoPlayer::WaitUntilOpen(engine::Ref<engine::Animator> popup, std::string what) {
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    auto open = [&] { return popup && popup->gameObject()->activeSelf() && !popup->playing(); };
    co_await engine::WaitUntil{[&] { return open() || engine::Time::unscaledTime() > waitEnd; }};
    if (!open()) {
        co_await Fail(what + " never opened");
    }
}

// A tap on the popup's button, then the frames until its "Hide" has put it away.
engine::Routine DemoPlayer::ClosePopup(engine::Ref<engine::Animator> popup, std::string button) {
    if (!popup || !popup->gameObject()->activeSelf()) {
        co_return;
    }
    TapOn(*popup->transform()->Find(button)->gameObject());
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{[&] {
        return !popup || !popup->gameObject()->activeSelf() || engine::Time::unscaledTime() > waitEnd;
    }};
}

// A full-screen ad in front of the game, met as a player meets it: a screenshot, then an interstitial is
// closed with its button and a rewarded video is watched to its end, which earns its reward.
engine::Routine DemoPlayer::HandleAd(std::string shotPrefix) {
    co_await engine::NextFrame{};
    const std::optional<engine::AdOverlay::FullScreen> ad = AdOverlay().fullScreen;
    if (!ad) {
        co_return;
    }
    const bool interstitial = ad->format == engine::AdFormat::Interstitial;
    Capture(shotPrefix + (interstitial ? "-interstitial" : "-rewarded-ad"));
    co_await engine::NextFrame{};
    if (interstitial) {
        const Vector2 screen = ScreenSize();
        const engine::PixelRect close = engine::AdOverlay::LayoutFor(screen.x, screen.y).closeButton;
        Lift();
        pointer = {close.left + close.width / 2, screen.y - (close.top + close.height / 2)};
        PushButton(true);
        PushButton(false);
    }
    const float waitEnd = engine::Time::unscaledTime() + MaxWaitSeconds;
    co_await engine::WaitUntil{
        [&] { return !AdOverlay().fullScreen || engine::Time::unscaledTime() > waitEnd; }};
    if (AdOverlay().fullScreen) {
        co_await Fail("a full-screen ad never closed");
    }
}

void DemoPlayer::TapOn(const engine::GameObject& element) {
    Lift();
    pointer = engine::Canvas::ScreenCentreOf(element);
    PushButton(true);
    PushButton(false);
}

void DemoPlayer::Capture(const std::string& name) {
    captures.push_back(engine::ScreenCapture::CaptureScreenshot(screenshotFolder / (name + ".png")));
}

DemoPlayer::Halt DemoPlayer::Fail(std::string text) {
    RecordFailure(std::move(text));
    return {};
}

void DemoPlayer::RecordFailure(std::string text) {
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
