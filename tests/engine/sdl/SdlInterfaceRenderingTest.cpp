#include "engine/objects/GameObject.h"
#include "engine/sdl/SdlText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/sdl/SdlScene.h"

#include <SDL.h>

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace engine;
using testing_support::Black;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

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

    // A 64 x 64 texel panel with 24-texel borders: red corners, green edges, a blue centre.
    SpriteRef PanelSprite() {
        SurfacePtr texels(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(texels.get(), nullptr, SDL_MapRGBA(texels->format, 0, 255, 0, 255));
        const SDL_Rect centre{24, 24, 16, 16};
        SDL_FillRect(texels.get(), &centre, SDL_MapRGBA(texels->format, 0, 0, 255, 255));
        for (int x : {0, 40}) {
            for (int y : {0, 40}) {
                const SDL_Rect corner{x, y, 24, 24};
                SDL_FillRect(texels.get(), &corner, SDL_MapRGBA(texels->format, 255, 0, 0, 255));
            }
        }
        const std::string file = (run.dataFolder() / "panel.png").string();
        EXPECT_EQ(IMG_SavePNG(texels.get(), file.c_str()), 0);
        return std::make_shared<Sprite>(file, 64, 64, 1, SpriteBorder{24, 24, 24, 24});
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

// The corners are 24 canvas units, 12 pixels, whatever the panel's size; a stretched image would make them
// three eighths of each side.
TEST_F(InterfaceRendering, ASlicedPanelKeepsItsCornersAtTwoSizes) {
    const SpriteRef panel = PanelSprite();
    struct Size {
        const char* name;
        float x, y, width, height;
        int left, top, pixelWidth, pixelHeight;
    };
    const Size sizes[] = {{"wide", 100, 100, 400, 200, 50, 810, 200, 100},
                          {"tall", 600, 1000, 160, 600, 300, 160, 80, 300}};
    for (const Size& size : sizes) {
        auto* image = Element(size.name, canvas->transform(), size.x, size.y, size.width, size.height)
                          ->AddComponent<Image>();
        image->sprite = panel;
        image->type = ImageType::Sliced;
    }
    SurfacePtr frame = Frame();
    for (const Size& size : sizes) {
        const int right = size.left + size.pixelWidth - 1;
        const int bottom = size.top + size.pixelHeight - 1;
        EXPECT_EQ(PixelAt(*frame, size.left + 1, size.top + 1), Red) << size.name;
        EXPECT_EQ(PixelAt(*frame, size.left + 10, size.top + 10), Red)
            << size.name << ": the corner's far texel";
        EXPECT_EQ(PixelAt(*frame, right - 10, bottom - 10), Red) << size.name;
        EXPECT_EQ(PixelAt(*frame, size.left + 14, size.top + 1), Green) << size.name << ": the top edge";
        EXPECT_EQ(PixelAt(*frame, size.left + 1, bottom - 14), Green) << size.name << ": the left edge";
        EXPECT_EQ(PixelAt(*frame, size.left + size.pixelWidth / 2, size.top + size.pixelHeight / 2), Blue)
            << size.name;
    }
}

// A paragraph in a 400 x 500 unit box (pixels 70..269 across, 330..579 down) wraps into several lines, all
// inside the box; so does one shrunk to fit a box too small for it at its size.
TEST_F(InterfaceRendering, WrappedTextStaysInsideItsBox) {
    struct Box {
        const char* words;
        float fontSize;
        bool bestFit;
    };
    for (const Box& box :
         {Box{"Соберите картинку из пикселей: поверните облако, пока оно не сложится", 60, false},
          Box{"Turn the cloud until the picture reads from the front", 200, true}}) {
        GameObject* label = Element("label", canvas->transform(), 140, 760, 400, 500);
        auto* text = label->AddComponent<Text>();
        text->text = box.words;
        text->fontSize = box.fontSize;
        text->bestFit = box.bestFit;
        text->alignment = TextAlignment::Left;
        SurfacePtr frame = Frame();
        const int inside = LitPixels(*frame, 70, 330, 200, 250);
        EXPECT_GT(inside, 2000) << box.words;
        EXPECT_EQ(LitPixels(*frame, 0, 0, 540, 960) - inside, 0) << box.words << ": nothing outside the box";
        int lines = 0;
        for (int y = 330, inLine = 0; y < 580; ++y) {
            const bool lit = LitPixels(*frame, 70, y, 200, 1) > 0;
            lines += lit && !inLine ? 1 : 0;
            inLine = lit;
        }
        EXPECT_GE(lines, 3) << box.words;
        Destroy(label);
    }
}

// A label half a pixel off the pixel grid is drawn as sharp as one on it: its glyphs light as many pixels
// and keep their full colour, instead of smearing over the neighbouring columns and rows.
TEST_F(InterfaceRendering, TextOffThePixelGridIsDrawnOnIt) {
    GameObject* label = Element("label", canvas->transform(), 0, 0, 600, 160);
    auto* text = label->AddComponent<Text>();
    text->text = "find its picture";
    text->fontSize = 70;
    text->color = {1, 1, 1, 1};
    const auto drawnAt = [&](Vector2 position) {
        label->GetComponent<RectTransform>()->anchoredPosition = position;
        SurfacePtr frame = Frame();
        int brightest = 0;
        for (int row = 0; row < 960; ++row) {
            for (int column = 0; column < 540; ++column) {
                brightest = std::max<int>(brightest, PixelAt(*frame, column, row).r);
            }
        }
        return std::pair{LitPixels(*frame, 0, 0, 540, 960), brightest};
    };
    const auto onGrid = drawnAt({100, 800});
    EXPECT_GT(onGrid.first, 500);
    EXPECT_EQ(drawnAt({101, 801}), onGrid);
}

// The viewport covers canvas units 0..1000 up, pixels 460..959 down; an image and a text stick out of its
// top.
TEST_F(InterfaceRendering, AMaskHidesWhatSticksOutOfIt) {
    GameObject* viewport = Element("viewport", canvas->transform(), 0, 0, 1080, 1000);
    viewport->AddComponent<RectMask>();
    Element("cell", viewport->transform(), 100, 800, 300, 400)->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto* label = Element("label", viewport->transform(), 500, 900, 500, 200)->AddComponent<Text>();
    label->text = "Галерея";
    label->fontSize = 150;
    SurfacePtr frame = Frame();
    EXPECT_EQ(LitPixels(*frame, 0, 0, 540, 460), 0);
    EXPECT_EQ(PixelAt(*frame, 100, 461), Red);
    EXPECT_GT(LitPixels(*frame, 250, 460, 250, 50), 500) << "the text's lower part shows";
}

TEST_F(InterfaceRendering, APressedButtonIsDarkerUntilReleased) {
    GameObject* object = Element("button", canvas->transform(), 340, 860, 400, 200);
    object->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1};
    object->AddComponent<Button>();
    const Color32 normal = PixelAt(*Frame(), 270, 480);
    EventSystem::Press({270, 480});
    const Color32 pressed = PixelAt(*Frame(), 270, 480);
    EventSystem::Release({270, 480});
    const Color32 released = PixelAt(*Frame(), 270, 480);
    EXPECT_EQ(normal, (Color32{230, 230, 230, 255}));
    EXPECT_LT(pressed.r, normal.r - 40);
    EXPECT_EQ(pressed.r, pressed.b);
    EXPECT_EQ(released, normal);
}

// The engine lays texts out with the backend's metrics, and headless runs with an approximation: both must
// match what SDL_ttf draws closely enough that a layout made headless holds on screen.
TEST_F(InterfaceRendering, TheFontMetricsMatchTheDrawnTextAndTheHeadlessApproximationIsClose) {
    SdlText font(backend.window().renderer(), SdlBackendOptions{}.fontFile);
    const FontMetrics& approximate = FontMetrics::Approximate();
    for (std::string_view line :
         {std::string_view("The quick brown fox jumps over the lazy dog 0123456789"),
          std::string_view("Съешь же ещё этих мягких французских булок, да выпей чаю")}) {
        for (int size : {14, 30, 61}) {
            float measured = 0;
            float approximated = 0;
            for (std::size_t at = 0; at < line.size();) {
                const auto lead = static_cast<unsigned char>(line[at]);
                const char32_t character =
                    lead < 0x80 ? lead
                                : ((lead & 0x1F) << 6) | (static_cast<unsigned char>(line[at + 1]) & 0x3F);
                measured += font.Advance(character, static_cast<float>(size));
                approximated += approximate.Advance(character, static_cast<float>(size));
                at += lead < 0x80 ? 1 : 2;
            }
            EXPECT_NEAR(static_cast<float>(font.Render(line, size).width), measured, 2)
                << line << " at " << size;
            EXPECT_NEAR(approximated, measured, measured * 0.05f) << line << " at " << size;
        }
    }
    EXPECT_NEAR(approximate.LineHeight(40), font.LineHeight(40), 1);
    EXPECT_NE(&FontMetrics::Current(), &approximate) << "the backend installs its font's metrics";
}

} // namespace
