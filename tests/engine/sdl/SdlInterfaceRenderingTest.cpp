#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace engine;
using testing_support::Black;

namespace {

// On the 540 x 960 window the canvas scale is 0.5: canvas units are two pixels.
struct InterfaceRendering : testing_support::SdlScene {
    GameObject* canvas = GameObject::Create("canvas");
    InterfaceRendering() {
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Fill();
    }

    // An element over the canvas-unit rectangle with its lower-left corner at (x, y).
    GameObject* Element(const char* name, Transform* parent, float x, float y, float width, float height) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(parent);
        auto* layout = object->AddComponent<RectTransform>();
        layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
        layout->anchoredPosition = {x, y};
        layout->sizeDelta = {width, height};
        return object;
    }

    // Pixels within the drawing-pixel rectangle that differ from the background.
    static int LitPixels(const SDL_Surface& surface, int left, int top, int width, int height) {
        int lit = 0;
        for (int y = top; y < top + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                lit += PixelAt(surface, x, y) == Black ? 0 : 1;
            }
        }
        return lit;
    }
};

TEST_F(InterfaceRendering, ImagesAndTextsDrawOverTheWorldAndAFullyTransparentGroupDrawsNothing) {
    Square("world", {0, 0, 0}, {0, 0, 1});
    // Canvas units (0, 0)-(200, 200): pixels 0..99 from the left, 860..959 from the top.
    Element("image", canvas->transform(), 0, 0, 200, 200)->AddComponent<Image>()->color = {1, 0, 0, 1};
    // Over the blue world square at the centre of the screen.
    Element("over world", canvas->transform(), 500, 920, 80, 80)->AddComponent<Image>()->color = {0, 1, 0, 1};
    auto* label = Element("label", canvas->transform(), 100, 1400, 880, 200)->AddComponent<Text>();
    label->text = "Пиксели Pixel";
    label->fontSize = 120;
    label->color = {1, 1, 1, 1};
    GameObject* faded = Element("faded", canvas->transform(), 0, 1700, 1080, 200);
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    Element("faded image", faded->transform(), 0, 0, 1080, 200)->AddComponent<Image>()->color = {1, 1, 1, 1};

    SurfacePtr frame = Frame();
    EXPECT_EQ(PixelAt(*frame, 50, 910), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 270, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 270 - 40, 480), (Color32{0, 0, 255, 255}));
    // The label's rectangle: pixels 50..489 across, 160..259 down.
    EXPECT_GT(LitPixels(*frame, 50, 160, 440, 100), 1000);
    EXPECT_EQ(LitPixels(*frame, 0, 0, 540, 160), 0);
    EXPECT_EQ(LitPixels(*frame, 0, 260, 540, 100), 0);
}

TEST_F(InterfaceRendering, TextTakesItsColourAndAlpha) {
    auto* label = Element("label", canvas->transform(), 0, 900, 1080, 120)->AddComponent<Text>();
    label->text = "██████";
    label->fontSize = 100;
    label->color = {1, 0, 0, 1};
    SurfacePtr solid = Frame();
    const Color32 centre = PixelAt(*solid, 270, 480);
    EXPECT_EQ(centre, (Color32{255, 0, 0, 255}));

    label->color = {1, 0, 0, 0.5f};
    SurfacePtr half = Frame();
    EXPECT_NEAR(PixelAt(*half, 270, 480).r, 128, 2);
    EXPECT_EQ(PixelAt(*half, 270, 480).g, 0);
}

} // namespace
