/*
 * Sends SDL mouse and key events to a small scene and reads pixels back, to check that the ad
 * overlay is drawn over the game and takes input ahead of it. The game's panel logs the pointer
 * calls it gets and the overlay's callbacks log theirs in a separate list, so each test can tell
 * which side an event reached. Captures are requested first and read only after a frame has been
 * drawn.
 */
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/AdOverlay.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using testing_support::Black;

namespace {

struct Surface : Behaviour, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string> calls;
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnDrag(const PointerEventData&) override { calls.push_back("drag"); }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
};

// The game's whole screen takes pointers; the overlay's handlers note what reached them. The overlay is
// cleared at the end, as the network clears it when it shuts down.
struct AdOverlayOnScreen : testing_support::SdlScene {
    Surface* game = nullptr;
    std::vector<std::string> handled;

    AdOverlayOnScreen() {
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Fill();
        GameObject* panel = GameObject::Create("panel");
        panel->transform()->SetParent(canvas->transform());
        panel->AddComponent<RectTransform>()->Fill();
        // Fully transparent, so the game stays black for the pixel checks while the panel still
        // takes pointers.
        panel->AddComponent<Graphic>()->color = Color::clear();
        game = panel->AddComponent<Surface>();
        run.Step();
    }
    // The callbacks handed to the overlay capture this fixture, so they must not stay there once
    // it is gone.
    ~AdOverlayOnScreen() override { AdOverlay::Clear(); }

    void ShowFullScreen() {
        AdOverlay::ShowFullScreen(
            AdFormat::Rewarded, "video unit", std::chrono::seconds(30),
            [this] { handled.push_back("close"); }, [this] { handled.push_back("tap"); });
    }

    void Click(SDL_Point at) {
        // Press and release are both queued before the single step, so one frame handles the whole
        // click.
        PushMouseButton(backend.window(), at, true);
        PushMouseButton(backend.window(), at, false);
        run.Step();
    }

    // A pixel of the PNG written for the request; transparent black when there is none.
    static Color32 CapturedPixel(const CaptureResult& capture, SDL_Point at) {
        const SurfacePtr loaded(IMG_Load(capture.path().c_str()));
        if (!capture.written() || !loaded) {
            // Records the failure and lets the test go on, so the remaining pixels of a case are
            // still compared.
            ADD_FAILURE() << capture.path() << ": " << capture.error() << IMG_GetError();
            return {};
        }
        // A PNG may load in one of several pixel layouts; converting gives PixelAt the same byte
        // order each time.
        const SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        return PixelAt(*pixels, at.x, at.y);
    }

    static SDL_Point Middle(const PixelRect& rect) {
        return {static_cast<int>(rect.left + rect.width / 2), static_cast<int>(rect.top + rect.height / 2)};
    }
};

} // namespace

TEST_F(AdOverlayOnScreen, TheBannerIsAStripAlongTheBottomAndAFullScreenAdCoversEverything) {
    AdOverlay::ShowBanner("banner unit", {});
    SurfacePtr frame = Frame();
    const PixelRect strip = AdOverlay::LayoutFor(540, 960).banner;
    EXPECT_EQ(PixelAt(*frame, 2, 958), (Color32{248, 248, 250, 255}));
    // Two pixels above the strip's top edge, which is taken from the layout so that the check
    // follows the banner's height.
    EXPECT_EQ(PixelAt(*frame, 2, static_cast<int>(strip.top) - 2), Black) << "the game above it";

    ShowFullScreen();
    frame = Frame();
    // The first point lies where the banner was drawn, so the ad must cover the banner as well as
    // the game.
    for (const SDL_Point at : {SDL_Point{2, 958}, SDL_Point{2, 480}, SDL_Point{537, 700}}) {
        EXPECT_EQ(PixelAt(*frame, at.x, at.y), (Color32{24, 30, 48, 255})) << at.x << ", " << at.y;
    }
}

TEST_F(AdOverlayOnScreen, AFullScreenAdTakesEveryPressAndMoveBeforeTheGame) {
    ShowFullScreen();
    Click({270, 480});
    PushMouseMotion(backend.window(), {270, 480}, {300, 500});
    run.Step();
    Click(Middle(AdOverlay::LayoutFor(540, 960).closeButton));
    // Escape asks to close just as the button does. The close handler only takes a note, so the ad
    // is still up to receive the key. The mouse motion before it adds no entry.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    run.Step();
    EXPECT_EQ(handled, (std::vector<std::string>{"tap", "close", "close"}));
    EXPECT_TRUE(game->calls.empty());
}

TEST_F(AdOverlayOnScreen, TheBannerTakesOnlyThePressesOnItAndADragThatBeganBeforeAnAdEndsInTheGame) {
    AdOverlay::ShowBanner("banner unit", [this] { handled.push_back("banner"); });
    Click(Middle(AdOverlay::LayoutFor(540, 960).banner));
    Click({270, 480});
    EXPECT_EQ(handled, std::vector<std::string>{"banner"});
    // A single pair of calls, from the second click: the one on the banner never reached the game.
    EXPECT_EQ(game->calls, (std::vector<std::string>{"down", "up"}));

    game->calls.clear();
    PushMouseButton(backend.window(), {270, 480}, true);
    run.Step();
    ShowFullScreen();
    // The game saw the press before the ad appeared, so it must get the release too; otherwise it
    // would be left with a pointer held down.
    PushMouseButton(backend.window(), {270, 480}, false);
    run.Step();
    EXPECT_EQ(game->calls, (std::vector<std::string>{"down", "up"}));
}

// A real network draws its views outside the game's frame: a capture that leaves the overlay out shows the
// game under the banner and under a full-screen ad, at any multiplier, while the window and a plain capture
// show what the player sees.
TEST_F(AdOverlayOnScreen, ACaptureWithoutTheAdOverlayShowsOnlyTheGame) {
    constexpr Color32 BannerStrip{248, 248, 250, 255};
    constexpr Color32 FullScreenCard{24, 30, 48, 255};
    struct Case {
        const char* ads;
        bool fullScreen;
        SDL_Point at;
        Color32 seen;
    };
    // The cases build on each other: the banner shown before the loop stays up beneath the
    // full-screen ad of the second.
    const Case cases[] = {{"banner", false, {2, 958}, BannerStrip},
                          {"full-screen ad over it", true, {270, 480}, FullScreenCard}};
    AdOverlay::ShowBanner("banner unit", {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        if (c.fullScreen) {
            ShowFullScreen();
        }
        const CaptureResult asSeen = ScreenCapture::CaptureScreenshot("seen.png");
        const CaptureResult withoutAds =
            ScreenCapture::CaptureScreenshot("game.png", 1, AdOverlayInCapture::Omitted);
        const CaptureResult doubled =
            ScreenCapture::CaptureScreenshot("game2.png", 2, AdOverlayInCapture::Omitted);
        // Drawing this frame serves all three requests, so the window and the captures show the
        // same moment.
        const SurfacePtr window = Frame();
        EXPECT_EQ(PixelAt(*window, c.at.x, c.at.y), c.seen);
        EXPECT_EQ(CapturedPixel(asSeen, c.at), c.seen);
        EXPECT_EQ(CapturedPixel(withoutAds, c.at), Black);
        // At multiplier 2 the image has twice the pixels each way, so window pixel (2, 958) is
        // found at (4, 1916).
        EXPECT_EQ(CapturedPixel(doubled, {2 * c.at.x, 2 * c.at.y}), Black);
    }
}
