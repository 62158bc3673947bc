#include "app/SpriteDecoding.h"
#include "engine/loop/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Color32.h"
#include "engine/rendering/ScreenCapture.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlMouseEvents.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/scenes/MainScene.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "tests/engine/sdl/SdlScene.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using engine::Color32;
using engine::PushMouseButton;
using engine::PushMouseMotion;
using engine::Quaternion;
using engine::SdlWindow;
using engine::Vector3;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";
// The builder's margin around the picture: the camera's half height is the picture's larger side plus it.
constexpr int CameraMargin = 5;

bool Close(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

struct CellCount {
    int matching = 0;
    int cells = 0;
};

// The main scene on a headless 540 x 960 SDL window, playing the tutorial's first picture. The loaded
// scene replaces the fixture's own camera.
class MainSceneRendering : public testing_support::SdlScene {
protected:
    MainSceneRendering() {
        const game::DataResult loaded = game::SceneSettings::Load(Content / "settings.json", settings);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        game::MainSceneContent content;
        const game::DataResult read = game::MainScene::LoadContent(Content, app::DecodeSprite, content);
        EXPECT_TRUE(read.ok) << read.error;
        engine::SceneManager::LoadScene(game::MainScene::Register(settings, std::move(content)));
    }
    // Accepts the first start's consent once the screens have started, and steps until the tutorial's first
    // picture is built, fully switched on and taking drags.
    void StartFirstPicture() {
        ASSERT_TRUE(
            run.StepUntil([] { return engine::FindFirstObjectByType<game::UIController>() != nullptr; }, 60));
        run.Step();
        auto* consent = game::UIController::Instance()
                            .privacyPanel->gameObject()
                            ->GetComponent<game::StartPrivacyPolicy>();
        consent->Accept();
        ASSERT_TRUE(run.StepUntil(
            [] {
                auto* rotate = engine::FindFirstObjectByType<game::PictureRotate>();
                return rotate && rotate->RotationEnabled();
            },
            600));
        run.Step(20);
        rotate = &game::PictureRotate::Instance();
        ASSERT_TRUE(rotate->RotationEnabled());
    }

    const game::Palette& FirstPicture() const {
        return game::DataBaseGetter::Instance().tutorialDatabase->pictures.front();
    }

    // Cells of the picture's box whose centre on screen shows the cell's palette colour, or the background
    // for an empty cell.
    CellCount CellsShowingTheirColour(const SDL_Surface& surface) const {
        const game::Palette& picture = FirstPicture();
        const int width = picture.width();
        const int height = picture.height();
        const float pixelsPerUnit = static_cast<float>(surface.h) /
                                    (2.0f * static_cast<float>(std::max(width, height) + CameraMargin));
        const Color32 background = Color32::FromColor(engine::Camera::main()->backgroundColor);
        CellCount count;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const std::uint8_t value = picture.twoGrid[x].gridElements[y];
                const Color32 expected = value == 0 ? background : Color32::FromColor(picture.palette[value]);
                const float screenX =
                    static_cast<float>(surface.w) / 2 + static_cast<float>(x - width / 2) * pixelsPerUnit;
                const float screenY =
                    static_cast<float>(surface.h) / 2 - static_cast<float>(y - height / 2) * pixelsPerUnit;
                const Color32 shown = PixelAt(surface, static_cast<int>(screenX), static_cast<int>(screenY));
                ++count.cells;
                count.matching += Close(shown, expected) ? 1 : 0;
            }
        }
        return count;
    }

    game::SceneSettings settings;
    game::PictureRotate* rotate = nullptr;
};

TEST_F(MainSceneRendering, ASolvedPictureSeenFromTheFrontShowsEveryCellInItsPaletteColour) {
    StartFirstPicture();
    int finished = 0;
    rotate->Finished().AddListener([&] { ++finished; });
    // Seen from the front but spun in the picture plane: the snap turns the spin away.
    rotate->SetRotation({0, 0, 30});
    ASSERT_TRUE(run.StepUntil([&] { return finished == 1; }, 600));

    const engine::SurfacePtr frame = backend.RenderToSurface(1);
    ASSERT_TRUE(frame);
    const CellCount count = CellsShowingTheirColour(*frame);
    EXPECT_EQ(count.matching, count.cells);
}

TEST_F(MainSceneRendering, TheCloudAtItsRandomStartDoesNotShowThePicture) {
    StartFirstPicture();
    const engine::SurfacePtr frame = backend.RenderToSurface(1);
    ASSERT_TRUE(frame);
    const CellCount count = CellsShowingTheirColour(*frame);
    EXPECT_LT(count.matching, count.cells / 2);
}

TEST_F(MainSceneRendering, AScreenshotAtMultiplierTwoHasTwiceTheWindowsSize) {
    StartFirstPicture();
    testing_support::TempFolder folder;
    engine::ScreenCapture::CaptureScreenshot(folder.path() / "double.png", 2);
    run.Step();
    SDL_Surface* shot = IMG_Load((folder.path() / "double.png").string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const engine::PixelSize window = backend.window().drawableSize();
    EXPECT_EQ(shot->w, 2 * window.width);
    EXPECT_EQ(shot->h, 2 * window.height);
    SDL_FreeSurface(shot);
}

// A drag over a tenth of the 540 x 960 window turns the cloud about the world axes by a tenth of the
// sensitivity: a drag to the right yaws it by a negative angle, a drag upwards pitches it by a positive one.
TEST_F(MainSceneRendering, MouseDragsTurnTheCloudAboutTheWorldAxes) {
    StartFirstPicture();
    rotate->SetRotation({30, 40, 0});
    const float tenth = settings.sensitivity.value() / 10;

    Quaternion before = rotate->transform()->rotation();
    const SdlWindow& window = backend.window();
    PushMouseButton(window, {270, 480}, true);
    PushMouseMotion(window, {270, 480}, {324, 480});
    run.Step();
    EXPECT_LT(Quaternion::Angle(rotate->transform()->rotation(), Quaternion::Euler(0, -tenth, 0) * before),
              0.05f);

    before = rotate->transform()->rotation();
    PushMouseMotion(window, {324, 480}, {324, 384});
    run.Step();
    EXPECT_LT(Quaternion::Angle(rotate->transform()->rotation(), Quaternion::Euler(tenth, 0, 0) * before),
              0.05f);
    PushMouseButton(window, {324, 384}, false);
    run.Step();
}

} // namespace
