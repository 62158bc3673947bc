#include "engine/ui/UiBatch.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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
        layout->anchorMin = layout->anchorMax = layout->pivot = {0, 0};
        layout->anchoredPosition = {area.x, area.y};
        layout->sizeDelta = {area.width, area.height};
        object->AddComponent<Image>();
        return object;
    }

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
    EXPECT_EQ(batch.items()[0].color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(batch.items()[1].color, (Color32{255, 255, 255, 51}));
}

TEST_F(UiBatchTest, RectsAndTextSizesAreInDrawingPixelsFromTheTopLeft) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* element = Element("element", canvas, {100, 200, 300, 400});
    auto* sprite = element->GetComponent<Image>();
    sprite->sprite = std::make_shared<Sprite>(Sprite{"button.png"});
    auto* label = Element("label", canvas, {0, 1720, 1080, 200});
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
    EXPECT_FLOAT_EQ(image.rect.top, 960 - 300);
    EXPECT_FLOAT_EQ(image.rect.width, 150);
    EXPECT_FLOAT_EQ(image.rect.height, 200);
    const UiItem& words = batch.items()[1];
    EXPECT_EQ(words.kind, UiItemKind::Text);
    EXPECT_EQ(words.text, "Привет");
    EXPECT_FLOAT_EQ(words.fontPixels, 30);
    EXPECT_EQ(words.alignment, TextAlignment::Left);
    EXPECT_FLOAT_EQ(words.rect.top, 0);
    EXPECT_FLOAT_EQ(words.rect.height, 100);
}

} // namespace
