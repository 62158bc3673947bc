/*
 * Draws small scenes through SDL and reads the pixels back, from the window's frame or from a
 * screenshot file, to check place, colour, depth order, texture orientation and capture. The scene
 * tests put squares into the world, take a frame and compare points given in world units. The
 * capture tests first request a screenshot and then step the run, since the file and its result
 * exist only after that step. One window pixel scale runs through the numbers: a world unit is 96
 * pixels, so a unit square reaches 48 pixels from its centre.
 */
#include "engine/objects/GameObject.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/rendering/SpriteRenderer.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using testing_support::Black;

namespace {

using WorldRendering = testing_support::SdlScene;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

TEST_F(WorldRendering, EachSquareShowsItsColourAtItsPlace) {
    Square("red", {-1.5f, 2, 0}, Red);
    Square("green", {0, 0, 0}, Green);
    Square("blue", {1.5f, -3, 0}, {0, 0, 1, 1});
    // Half-transparent white over the black background gives 0.5 * 255 = 127.5, so the check below
    // accepts 128 give or take 2.
    Square("half", {-1.5f, -2, 0}, {1, 1, 1, 0.5f});
    // With alpha 0 the square must leave the background black although its colour is white.
    Square("hidden", {1.5f, 2, 0}, {1, 1, 1, 0});

    SurfacePtr frame = Frame();
    EXPECT_EQ(WorldPixel(*frame, -1.5f, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(*frame, 0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(WorldPixel(*frame, 1.5f, -3), (Color32{0, 0, 255, 255}));
    const Color32 half = WorldPixel(*frame, -1.5f, -2);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(WorldPixel(*frame, 1.5f, 2), Black);
    // This point lies between the squares at x -1.5 and 1.5, whose inner edges are at -1 and 1, so
    // it must stay background.
    EXPECT_EQ(WorldPixel(*frame, 0, 2), Black);
    // A unit square covers 96 pixels of its row.
    EXPECT_EQ(LitPixelsInRow(*frame, PixelY(0)), 96);
}

TEST_F(WorldRendering, TurningASquareAboutYNarrowsItUntilItIsEdgeOn) {
    // The width on screen is 96 * |cos(yaw)|: 60 degrees gives 48, 90 gives 0, and 180 gives 96
    // again, so the back of a square is drawn like its front.
    struct Case {
        float yaw;
        int width;
    };
    for (Case turn : {Case{0, 96}, Case{60, 48}, Case{90, 0}, Case{180, 96}}) {
        GameObject* square = Square("turned", {0, 0, 0}, Green, {0, turn.yaw, 0});
        SurfacePtr frame = Frame();
        EXPECT_NEAR(LitPixelsInRow(*frame, PixelY(0)), turn.width, 1) << "yaw " << turn.yaw;
        // A row 0.4 units up is still inside the square, which ends at 0.5. Equal widths in both
        // rows mean the turned square stays a rectangle, with no perspective narrowing towards one
        // side.
        EXPECT_EQ(LitPixelsInRow(*frame, PixelY(0.4f)), LitPixelsInRow(*frame, PixelY(0)))
            << "yaw " << turn.yaw;
        // The old square has to be out of the scene before the next turn: at 90 degrees the
        // expected width is 0, and a leftover green square would be counted.
        Destroy(square);
        run.Step();
    }
}

TEST_F(WorldRendering, TheNearerSquareCoversTheFartherWhicheverCameFirst) {
    for (bool nearFirst : {true, false}) {
        // Red is at z -1, the nearer depth, in both passes; only the creation order and the x
        // positions swap. The squares overlap from x 0 to 0.5, so the sample at 0.25 sees both and
        // must be red each time.
        GameObject* first = Square("first", {0, 0, nearFirst ? -1.0f : 1.0f}, nearFirst ? Red : Blue);
        GameObject* second = Square("second", {0.5f, 0, nearFirst ? 1.0f : -1.0f}, nearFirst ? Blue : Red);
        SurfacePtr frame = Frame();
        EXPECT_EQ(WorldPixel(*frame, 0.25f, 0), (Color32{255, 0, 0, 255})) << "near first " << nearFirst;
        Destroy(first);
        Destroy(second);
        run.Step();
    }
}

TEST_F(WorldRendering, SquaresAtTheSameDepthDrawInCreationOrder) {
    Square("under", {0, 0, 0}, Red);
    // The squares overlap from x 0 to 0.5 at equal z, so at 0.25 the later one, blue, must win.
    Square("over", {0.5f, 0, 0}, Blue);
    EXPECT_EQ(WorldPixel(*Frame(), 0.25f, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(WorldRendering, ASpriteShowsItsTextureTheRightWayUpTintedByColour) {
    // A 2 x 2 texture: red and green on top, blue and white below.
    SurfacePtr texels(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
    // SDL_MapRGBA packs each colour for the surface's own format, which keeps the values right on
    // either byte order.
    const Uint32 colours[4] = {
        SDL_MapRGBA(texels->format, 255, 0, 0, 255), SDL_MapRGBA(texels->format, 0, 255, 0, 255),
        SDL_MapRGBA(texels->format, 0, 0, 255, 255), SDL_MapRGBA(texels->format, 255, 255, 255, 255)};
    for (int i = 0; i < 4; ++i) {
        // The pitch is in bytes and may include padding, so the row is found through a byte
        // pointer before the texel is indexed. For i = 2 this is row 1, column 0: the blue texel
        // at the lower left.
        auto* row = static_cast<Uint8*>(texels->pixels) + (i / 2) * texels->pitch;
        reinterpret_cast<Uint32*>(row)[i % 2] = colours[i];
    }
    const std::string file = (run.dataFolder() / "quadrants.png").string();
    ASSERT_EQ(IMG_SavePNG(texels.get(), file.c_str()), 0);

    auto sprite = std::make_shared<Sprite>(Sprite{file, 2, 2, 1});
    GameObject* object = Square("sprite", {0, 0, 0}, Color::white());
    object->GetComponent<SpriteRenderer>()->sprite = sprite;
    // Centred at y 3, the tinted copy spans y 2 to 4 and stays clear of the first sprite, which
    // ends at y 1.
    GameObject* tinted = Square("tinted", {0, 3, 0}, {1, 1, 1, 1});
    tinted->GetComponent<SpriteRenderer>()->sprite = sprite;
    tinted->GetComponent<SpriteRenderer>()->color = {0.5f, 0.5f, 0.5f, 1};

    SurfacePtr frame = Frame();
    // The sprite is 2 units wide: each texel covers one unit.
    EXPECT_EQ(WorldPixel(*frame, -0.5f, 0.5f), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(*frame, 0.5f, 0.5f), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(WorldPixel(*frame, -0.5f, -0.5f), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(WorldPixel(*frame, 0.5f, -0.5f), (Color32{255, 255, 255, 255}));
    // The point is 0.5 right of and 0.5 below the tinted sprite's centre, in its white texel.
    // White times 0.5 gives about 128, so the tint multiplies the texture's colour.
    EXPECT_NEAR(WorldPixel(*frame, 0.5f, 2.5f).r, 128, 2);
}

TEST_F(WorldRendering, AScreenshotAtMultiplierTwoIsTwiceTheWindowAndShowsTheFrame) {
    Square("green", {0, 0, 0}, Green);
    // A relative name lands in the run's data folder. The call only files the request; the Step
    // after it produces the file.
    ScreenCapture::CaptureScreenshot("screenshot.png", 2);
    run.Step();

    const std::string file = (run.dataFolder() / "screenshot.png").string();
    SurfacePtr shot(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    const PixelSize window = backend.window().drawableSize();
    EXPECT_EQ(shot->w, 2 * window.width);
    EXPECT_EQ(shot->h, 2 * window.height);
    // IMG_Load picks a pixel layout to suit the file, so the shot is converted to a known one
    // before its pixels are compared.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    EXPECT_EQ(PixelAt(*pixels, 2 * PixelX(0), 2 * PixelY(0)), (Color32{0, 255, 0, 255}));
    // Half the square is 48 window pixels, or 96 in the doubled shot, so 98 pixels from the centre
    // is just past its edge.
    EXPECT_EQ(PixelAt(*pixels, 2 * PixelX(0) + 2 * 48 + 2, 2 * PixelY(0)), Black);
    EXPECT_TRUE(ScreenCapture::pending().empty());
}

TEST_F(WorldRendering, ACaptureThatCannotBeWrittenIsAnErrorNamingTheFile) {
    // The folder does not exist, so the write fails during the Step. Only the start of the message
    // is compared, leaving the reason after the file name open.
    ScreenCapture::CaptureScreenshot("/nonexistent-folder/shot.png");
    run.Step();
    bool named = false;
    for (const std::string& message : run.log().Messages()) {
        named = named || message.starts_with("Cannot write the screen capture /nonexistent-folder/shot.png");
    }
    EXPECT_TRUE(named);
}

// A link planted where the capture goes, to a file or to none, is refused naming the file: neither what it
// points at is written nor a missing target created. The folder above may be a link.
TEST_F(WorldRendering, ACaptureInPlaceOfALinkIsRefusedAndALinkedFolderWorks) {
    Square("green", {0, 0, 0}, Green);
    const std::filesystem::path data = run.dataFolder();
    std::ofstream(data / "player.txt") << "the player's";
    std::filesystem::create_symlink(data / "player.txt", data / "screenshot.png");
    std::filesystem::create_symlink(data / "missing.png", data / "dangling.png");
    std::filesystem::create_directory(data / "shots");
    std::filesystem::create_directory_symlink(data / "shots", data / "linked");
    // All three requests wait for the same Step, so the refused links must not keep the good
    // capture from being written.
    const CaptureResult onLink = ScreenCapture::CaptureScreenshot("screenshot.png");
    const CaptureResult onDangling = ScreenCapture::CaptureScreenshot("dangling.png");
    const CaptureResult inLinkedFolder = ScreenCapture::CaptureScreenshot("linked/shot.png");
    EXPECT_TRUE(onLink.pending());
    run.Step();

    EXPECT_FALSE(onLink.written() || onDangling.written()) << "the requester is told";
    EXPECT_EQ(onLink.error(), "it is a symbolic link");
    EXPECT_TRUE(inLinkedFolder.written());

    for (const char* name : {"screenshot.png", "dangling.png"}) {
        EXPECT_TRUE(run.log().Contains("Cannot write the screen capture " + (data / name).string() +
                                       ": it is a symbolic link"))
            << name;
        // The link must still be a link: replacing it with a regular file would also spare its
        // target, but is not what a refusal does.
        EXPECT_TRUE(std::filesystem::is_symlink(data / name)) << name;
    }
    std::ifstream player(data / "player.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(player), {}), "the player's");
    // This is the target of the dangling link; writing through the link would have created it.
    EXPECT_FALSE(std::filesystem::exists(data / "missing.png"));
    SurfacePtr shot(IMG_Load((data / "shots" / "shot.png").c_str()));
    EXPECT_TRUE(shot) << IMG_GetError();
    std::vector<std::string> files;
    // The listing does not descend into folders, so the names are those directly in the data
    // folder. They are sorted because directory order is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"dangling.png", "linked", "player.txt", "run.lock",
                                               "screenshot.png", "shots"}))
        << "no temporary file is left";
}

// Chooses SDL's renderer for the backend that the scene opens after it.
struct RendererChoice {
    explicit RendererChoice(const char* renderer) { SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer); }
    ~RendererChoice() { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }
};

// Bases are built in the order they are listed, so RendererChoice sets the hint before SdlScene
// opens its window, and the scene is gone before the hint is reset. Moving RendererChoice after
// SdlScene would let the hint come too late.
class EnlargedCapture : public testing::WithParamInterface<const char*>,
                        private RendererChoice,
                        public testing_support::SdlScene {
protected:
    EnlargedCapture() : RendererChoice(GetParam()) {}
};

// An enlarged capture is drawn in parts of the window's size: every part of the frame lands in its place,
// on either renderer, at any multiplier.
TEST_P(EnlargedCapture, ShowsEveryPartOfTheFrameInItsPlace) {
    // The hint is only a preference and SDL may fall back to another renderer, so the one in use
    // is checked by name; otherwise both parameters could silently test the same renderer.
    SDL_RendererInfo renderer{};
    ASSERT_EQ(SDL_GetRendererInfo(backend.window().renderer(), &renderer), 0);
    ASSERT_STREQ(renderer.name, GetParam());
    struct Placed {
        Vector3 position;
        Color color;
        Color32 seen;
    };
    // Four squares sit towards the corners and one in the middle, with neighbouring colours that
    // differ, so swapped or shifted parts show up as a wrong colour.
    const Placed squares[] = {{{-1.5f, 2.5f, 0}, Red, {255, 0, 0, 255}},
                              {{1.5f, 2.5f, 0}, Green, {0, 255, 0, 255}},
                              {{-1.5f, -2.5f, 0}, Blue, {0, 0, 255, 255}},
                              {{1.5f, -2.5f, 0}, {1, 1, 1, 1}, {255, 255, 255, 255}},
                              {{0, 0, 0}, Green, {0, 255, 0, 255}}};
    for (const Placed& square : squares) {
        Square("square", square.position, square.color);
    }
    const PixelSize window = backend.window().drawableSize();
    for (int multiplier : {2, 3}) {
        SCOPED_TRACE(multiplier);
        // Both passes write the same file name. The size checks below tell the new shot from one
        // left by the previous pass.
        const CaptureResult capture = ScreenCapture::CaptureScreenshot("enlarged.png", multiplier);
        run.Step();
        ASSERT_TRUE(capture.written()) << capture.error();
        SurfacePtr shot(IMG_Load(capture.path().c_str()));
        ASSERT_TRUE(shot) << IMG_GetError();
        ASSERT_EQ(shot->w, multiplier * window.width);
        ASSERT_EQ(shot->h, multiplier * window.height);
        SurfacePtr pixels(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
        for (const Placed& square : squares) {
            const int x = multiplier * PixelX(square.position.x);
            const int y = multiplier * PixelY(square.position.y);
            EXPECT_EQ(PixelAt(*pixels, x, y), square.seen) << "at " << x << ", " << y;
            // A unit square reaches half a unit from its centre, and no further.
            EXPECT_EQ(PixelAt(*pixels, x, y - multiplier * 46), square.seen) << "at " << x << ", " << y;
            // The samples at 46 and 50 window pixels bracket the edge at 48. At multiplier 3 they
            // are 138 and 150 around 144, so a part that is off by a few pixels is caught.
            EXPECT_EQ(PixelAt(*pixels, x, y - multiplier * 50), Black) << "above " << x << ", " << y;
            EXPECT_EQ(PixelAt(*pixels, x + multiplier * 50, y), Black) << "right of " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, EnlargedCapture, testing::Values("opengl", "software"));

} // namespace
