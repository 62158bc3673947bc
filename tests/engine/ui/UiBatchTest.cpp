/*
 * Tests how a tree of UI elements becomes a flat list of draw items: their order, colours, pixel
 * rectangles, texture areas and clipping. Each test builds canvases and elements in canvas units
 * with a lower-left origin, calls Build and reads items(), whose rectangles are in pixels from the
 * top-left. Items reflect the tree as it was at the last Build, so a test that changes an element
 * builds again before looking. Two tests also raycast, to check that pointers hit an element where
 * it is drawn.
 */
#include "engine/ui/UiBatch.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/rendering/Color32Print.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A 540 x 960 screen: canvas units are two pixels.
struct UiBatchTest : ::testing::Test {
    testing_support::TestEngine run;
    UiBatch batch;

    UiBatchTest() { Screen::SetSize(540, 960); }
    // The screen size is static and would carry over into later tests, so the default goes back
    // here.
    ~UiBatchTest() override { Screen::SetSize(1080, 1920); }

    GameObject* MakeCanvas(const char* name, int sortingOrder) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        object->AddComponent<RectTransform>()->Fill();
        return object;
    }

    // An image element over the canvas-unit rectangle with its lower-left corner at (x, y).
    GameObject* Element(const char* name, GameObject* parent, Rect area = {0, 0, 100, 100}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(parent->transform());
        auto* layout = object->AddComponent<RectTransform>();
        // With anchors and pivot at the lower-left corner, the anchored position is the element's
        // own lower-left corner and sizeDelta its full size.
        layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
        layout->anchoredPosition = {area.x, area.y};
        layout->sizeDelta = {area.width, area.height};
        object->AddComponent<Image>();
        return object;
    }

    // Rebuilds the batch and gives one string per item in drawing order. A quad has no name to
    // show, so it is told by its red byte, which SetRed makes unique within a test.
    std::vector<std::string> Names() {
        batch.Build();
        std::vector<std::string> names;
        for (const UiItem& item : batch.items()) {
            names.push_back(item.kind == UiItemKind::Text ? "text " + item.text
                                                          : std::to_string(item.color.r));
        }
        return names;
    }
};

void SetRed(GameObject* element, int red) {
    // Dividing by 255 lets the batch's conversion to bytes give back the same number, so red 3 is
    // read as "3".
    element->GetComponent<Image>()->color = {red / 255.0f, 0, 0, 1};
}

TEST_F(UiBatchTest, CanvasesDrawInSortingOrderAndEachInHierarchyPreOrder) {
    GameObject* front = MakeCanvas("front", 5);
    GameObject* back = MakeCanvas("back", -1);
    GameObject* alsoBack = MakeCanvas("also back", -1);
    GameObject* panel = Element("panel", front);
    SetRed(panel, 1);
    SetRed(Element("panel child", panel), 2);
    SetRed(Element("after panel", front), 3);
    SetRed(Element("back", back), 4);
    SetRed(Element("also back", alsoBack), 5);
    auto* label = GameObject::Create("label");
    label->transform()->SetParent(panel->transform());
    label->AddComponent<RectTransform>();
    label->AddComponent<Text>()->text = "hello";
    // The two canvases at -1 come before the one at 5 and, being equal, keep the order they were
    // made in. The label was created last but is drawn before "after panel", because the panel's
    // whole subtree comes first.
    EXPECT_EQ(Names(), (std::vector<std::string>{"4", "5", "1", "2", "text hello", "3"}));
}

TEST_F(UiBatchTest, GroupAlphaMultipliesDownAndHiddenElementsAreLeftOut) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* outer = Element("outer", canvas);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Element("inner", outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    inner->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    GameObject* hidden = Element("hidden group", canvas);
    hidden->AddComponent<CanvasGroup>()->alpha = 0;
    Element("under hidden group", hidden);
    Element("inactive", canvas)->SetActive(false);
    Element("clear", canvas)->GetComponent<Image>()->color = {1, 1, 1, 0};
    MakeCanvas("inactive canvas", 0)->SetActive(false);

    batch.Build();
    ASSERT_EQ(batch.items().size(), 2u);
    // A group fades its own element as well: 0.5 x 255 is 127.5, rounded to 128. The inner image
    // gets 0.5 x 0.5 x 0.8 = 0.2, which is 51.
    EXPECT_EQ(batch.items()[0].color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(batch.items()[1].color, (Color32{255, 255, 255, 51}));
}

TEST_F(UiBatchTest, RectsAndTextSizesAreInDrawingPixelsFromTheTopLeft) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* element = Element("element", canvas, {100, 200, 300, 400});
    auto* sprite = element->GetComponent<Image>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{"button.png"});
    auto* label = Element("label", canvas, {0, 1720, 1080, 200});
    // Element puts an image on whatever it makes; a clear one is left out of the batch, so the
    // label adds its text item and nothing else.
    label->GetComponent<Image>()->color = Color::clear();
    auto* text = label->AddComponent<Text>();
    text->text = "Привет";
    text->fontSize = 60;
    text->alignment = TextAlignment::Left;

    batch.Build();
    ASSERT_EQ(batch.items().size(), 2u);
    const UiItem& image = batch.items()[0];
    EXPECT_EQ(image.kind, UiItemKind::Quad);
    EXPECT_EQ(image.sprite, sprite->sprite);
    EXPECT_FLOAT_EQ(image.rect.left, 50);
    // The element's top edge is at 200 + 400 = 600 units from the bottom, which is 300 pixels, and
    // the batch measures down from the top of the 960.
    EXPECT_FLOAT_EQ(image.rect.top, 960 - 300);
    EXPECT_FLOAT_EQ(image.rect.width, 150);
    EXPECT_FLOAT_EQ(image.rect.height, 200);
    const UiItem& words = batch.items()[1];
    EXPECT_EQ(words.kind, UiItemKind::Text);
    EXPECT_EQ(words.text, "Привет");
    EXPECT_FLOAT_EQ(words.fontPixels, 30);
    EXPECT_EQ(words.alignment, TextAlignment::Left);
    // The label's top edge is at 1720 + 200 = 1920 units, the top of the canvas, hence 0.
    EXPECT_FLOAT_EQ(words.rect.top, 0);
    EXPECT_FLOAT_EQ(words.rect.height, 100);
}

// Compares edge by edge with a float tolerance, so a failure shows which edge is off.
void ExpectRect(const PixelRect& actual, const PixelRect& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.left, expected.left) << what;
    EXPECT_FLOAT_EQ(actual.top, expected.top) << what;
    EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
    EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// A 64 x 64 texel sprite with 16-texel borders: corners of 16 canvas units, 8 pixels here.
TEST_F(UiBatchTest, ASlicedImageKeepsItsCornersAtAnySizeAndShrinksThemOnlyWhenTheyCannotFit) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    auto* image = Element("panel", canvas, {100, 200, 400, 300})->GetComponent<Image>();
    image->sprite = std::make_shared<Sprite>("panel.png", 64, 64, 1, SpriteBorder{16, 16, 16, 16});
    image->type = ImageType::Sliced;
    image->color = {1, 0.5f, 0, 1};
    image->tint = {0.5f, 0.5f, 0.5f, 1};

    batch.Build();
    ASSERT_EQ(batch.items().size(), 9u);
    // Pixels: the panel spans 50..250 across and 710..860 down.
    struct Part {
        // Parts are numbered from the bottom row up and from left to right, so the index is row x
        // 3 + column: 4 is the centre and 6 the top-left corner.
        int index;
        const char* name;
        PixelRect rect;
        // Shares of the texture, with v counted down from its top. A border of 16 of the 64 texels
        // is 0.25, so the bottom row starts at v 0.75.
        TextureRect source;
    };
    const std::vector<Part> parts{
        {0, "bottom-left corner", {50, 852, 8, 8}, {0, 0.75f, 0.25f, 0.25f}},
        {4, "centre", {58, 718, 184, 134}, {0.25f, 0.25f, 0.5f, 0.5f}},
        {5, "right edge", {242, 718, 8, 134}, {0.75f, 0.25f, 0.25f, 0.5f}},
        {6, "top-left corner", {50, 710, 8, 8}, {0, 0, 0.25f, 0.25f}},
        {8, "top-right corner", {242, 710, 8, 8}, {0.75f, 0, 0.25f, 0.25f}},
    };
    for (const Part& part : parts) {
        const UiItem& item = batch.items()[static_cast<std::size_t>(part.index)];
        ExpectRect(item.rect, part.rect, part.name);
        EXPECT_FLOAT_EQ(item.source.u, part.source.u) << part.name;
        EXPECT_FLOAT_EQ(item.source.v, part.source.v) << part.name;
        EXPECT_FLOAT_EQ(item.source.width, part.source.width) << part.name;
        EXPECT_FLOAT_EQ(item.source.height, part.source.height) << part.name;
        // Red is 1 x 0.5, or 127.5 rounded to 128; green is 0.5 x 0.5, or 63.75 rounded to 64.
        EXPECT_EQ(item.color, (Color32{128, 64, 0, 255})) << part.name << ": colour times tint";
    }

    // 40 x 20 units holds two corners across but not up: they halve their height and the middle row goes.
    auto* layout = image->gameObject()->GetComponent<RectTransform>();
    // Two corners need 32 units. The width of 40 has room for them, but the height of 20 does not,
    // so the corners get 10 units each, which is 5 pixels.
    layout->sizeDelta = {40, 20};
    batch.Build();
    ASSERT_EQ(batch.items().size(), 6u);
    // Without the middle row the top row starts at index 3. The panel is now 20 x 10 pixels with
    // its bottom still at 860, which puts its top at 850 and leaves 20 - 8 - 8 = 4 pixels for the
    // top edge.
    ExpectRect(batch.items()[3].rect, {50, 850, 8, 5}, "top-left corner, squeezed");
    ExpectRect(batch.items()[4].rect, {58, 850, 4, 5}, "top edge");

    // At 0.25 texels per unit a 16-texel corner spans 64 units, 32 pixels.
    layout->sizeDelta = {400, 300};
    // The size goes back to 400 x 300 first, because two corners of 64 units would not fit the
    // squeezed panel and would shrink again.
    image->pixelsPerUnitMultiplier = 0.25f;
    batch.Build();
    ExpectRect(batch.items()[6].rect, {50, 710, 32, 32}, "top-left corner, four units a texel");

    // A simple image ignores the sprite's borders and stretches the texture over one quad.
    image->type = ImageType::Simple;
    batch.Build();
    ASSERT_EQ(batch.items().size(), 1u);
    EXPECT_FLOAT_EQ(batch.items()[0].source.width, 1) << "the whole texture";
}

// A popup scaled to half about its centre draws its children at half size about that same point, and
// takes pointers only where it is drawn; its text keeps the line breaks of its full size.
TEST_F(UiBatchTest, LocalScalesShrinkAnElementAndItsChildrenAboutItsPivotForDrawingAndRaycasts) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* popup = Element("popup", canvas, {540, 960, 800, 800});
    auto* popupLayout = popup->GetComponent<RectTransform>();
    // Element set the pivot to the lower-left corner. Moving it to the middle makes the anchored
    // (540, 960) the popup's centre, which is also the point it is scaled about.
    popupLayout->pivot = {0.5f, 0.5f};
    GameObject* corner = Element("corner", popup, {0, 0, 200, 200});
    auto* label = GameObject::Create("label");
    label->transform()->SetParent(popup->transform());
    label->AddComponent<RectTransform>()->Fill();
    auto* text = label->AddComponent<Text>();
    text->text = "Привет мир, это окно";
    text->fontSize = 100;
    popup->transform()->SetLocalScale({0.5f, 0.5f, 1});

    batch.Build();
    ASSERT_EQ(batch.items().size(), 3u);
    // The popup's centre is at canvas (540, 960), pixels (270, 480); unscaled it spans 400 pixels.
    ExpectRect(batch.items()[0].rect, {170, 380, 200, 200}, "popup");
    // The child's 200 units are 100 pixels, halved to 50. It stays in the popup's lower-left
    // corner, so it ends at the popup's drawn bottom, 580, and begins at 530.
    ExpectRect(batch.items()[1].rect, {170, 530, 50, 50}, "corner child");
    const UiItem& words = batch.items()[2];
    // 100 units are 50 pixels, then halved by the popup's scale.
    EXPECT_FLOAT_EQ(words.fontPixels, 25);
    ASSERT_EQ(words.lines.size(), 2u) << "laid out at 50 pixels in 400";
    for (const TextLine& line : words.lines) {
        EXPECT_GE(line.rect.left, 170);
        EXPECT_LE(line.rect.right(), 370);
        // Line heights shrink with the popup too: the factor 0.5 is its scale, applied to a line
        // laid out at 50 pixels.
        EXPECT_FLOAT_EQ(line.rect.height, 0.5f * 1.165f * 50);
    }

    // Raycast takes screen pixels counted from the bottom, unlike the batch's rectangles. The
    // drawn corner covers 170 to 220 across and 380 to 430 up. The label fills the popup and lies
    // over this point, yet the hit goes to the corner.
    EXPECT_EQ(EventSystem::Raycast({200, 400}), corner) << "inside the corner as drawn";
    EXPECT_EQ(EventSystem::Raycast({100, 450}), nullptr) << "inside the popup's unscaled area only";
    EXPECT_EQ(EventSystem::Raycast({300, 500}), popup);
}

// A masked viewport over the lower 1000 units (the lower 500 pixels) holds a cell half out of it at the
// top, one wholly out and a label crossing its edge.
TEST_F(UiBatchTest, AMaskCutsWhatItHoldsToItsRectangleForDrawingAndRaycasts) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* viewport = Element("viewport", canvas, {0, 0, 1080, 1000});
    // The clear image leaves the viewport itself out of the items, while its mask still cuts the
    // children.
    viewport->GetComponent<Image>()->color = Color::clear();
    viewport->AddComponent<RectMask>();
    GameObject* cell = Element("cell", viewport, {100, 900, 200, 200});
    Element("hidden cell", viewport, {100, 1200, 200, 200});
    auto* label = Element("label", viewport, {0, 950, 1080, 100})->AddComponent<Text>();
    label->text = "Галерея";
    // This element starts at 1100 on a canvas 1080 wide. No mask holds it, so it is the screen
    // that rules it out.
    Element("off screen", canvas, {1100, 0, 100, 100});

    batch.Build();
    std::vector<std::string> kinds;
    for (const UiItem& item : batch.items()) {
        kinds.push_back(item.kind == UiItemKind::Text ? "text" : "quad");
    }
    ASSERT_EQ(kinds, (std::vector<std::string>{"quad", "quad", "text"}))
        << "the cell and the label's background; the hidden cell and the one off the screen are left out";
    const UiItem& visibleHalf = batch.items()[0];
    // The cell spans 900 to 1100 units and the mask ends at 1000, so 100 units or 50 pixels of its
    // height remain, starting at the viewport's top edge, 960 - 500 = 460.
    ExpectRect(visibleHalf.rect, {50, 460, 100, 50}, "the cell's lower half");
    EXPECT_FLOAT_EQ(visibleHalf.source.v, 0.5f) << "the texture's lower half";
    EXPECT_FLOAT_EQ(visibleHalf.source.height, 0.5f);
    EXPECT_FLOAT_EQ(visibleHalf.source.width, 1);
    // A quad is cut by shrinking its rectangle and texture area together, whereas a text item
    // keeps its layout and carries the mask's rectangle as a clip.
    ExpectRect(batch.items()[2].clip, {0, 460, 540, 500}, "the label is cut to the viewport");

    // Pixel 460 from the bottom is 920 units, in the cell's visible half and below the label,
    // which starts at 950.
    EXPECT_EQ(EventSystem::Raycast({100, 460}), cell);
    // Pixel 540 is 1080 units: within the cell's own rectangle, but above the mask's edge at 1000.
    EXPECT_EQ(EventSystem::Raycast({100, 540}), nullptr) << "the cell's hidden half takes no press";
}

} // namespace
