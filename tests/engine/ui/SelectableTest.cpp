/*
 * Checks how a Toggle and a Button respond to taps, drags and loss of interactability, in the
 * toggle's value and in the tint both put on their image. The fixture builds a canvas and a
 * full-screen panel with a CanvasGroup, and makes controls on request. Touches go through
 * EventSystem, and a step afterwards lets the look catch up. Interactability has two sources, the
 * control's own flag and its group's, and turning either off blocks the control.
 */
#include "engine/ui/Selectable.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// On the default 1080 x 1920 screen canvas units are pixels. Controls sit in a full-screen panel with a
// canvas group, around the screen's centre.
struct Controls : ::testing::Test {
    testing_support::TestEngine run;
    GameObject* panel = nullptr;

    Controls() {
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Fill();
        panel = GameObject::Create("panel");
        panel->transform()->SetParent(canvas->transform());
        panel->AddComponent<RectTransform>()->Fill();
        panel->AddComponent<CanvasGroup>();
    }

    // Without a parent the control goes on the panel. Left unmoved it sits in the centre, covering
    // x 340 to 740 and y 860 to 1060, which holds the point Tap uses. The image is blue, not
    // white, so that a change of colour cannot pass for a change of tint.
    template <class Control> Control* Make(const char* name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent((parent ? parent : panel)->transform());
        object->AddComponent<RectTransform>()->sizeDelta = {400, 200};
        object->AddComponent<Image>()->color = {0.2f, 0.4f, 1, 1};
        return object->AddComponent<Control>();
    }

    void Tap() {
        EventSystem::Press({540, 960});
        EventSystem::Release({540, 960});
        run.Step();
    }
};

} // namespace

TEST_F(Controls, AToggleFlipsOnAClickAndTellsOnlyOfChanges) {
    auto* toggle = Make<Toggle>("sound");
    GameObject* knob = GameObject::Create("knob");
    knob->transform()->SetParent(toggle->transform());
    toggle->graphic = knob;
    std::vector<bool> told;
    toggle->onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    // The knob is created active while the toggle is off, so it takes this first frame to bring
    // the two into agreement.
    run.Step();
    EXPECT_FALSE(knob->activeSelf()) << "the knob shows the value from the first frame";

    Tap();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(knob->activeSelf());
    // Already on, so this adds nothing to told. The next call turns the toggle off and moves the
    // knob but stays silent too, which makes the later SetIsOn(true) a real change that is told.
    toggle->SetIsOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(knob->activeSelf());
    toggle->SetIsOn(true);
    toggle->interactable = false;
    Tap();
    toggle->interactable = true;
    panel->GetComponent<CanvasGroup>()->interactable = false;
    Tap();
    EXPECT_TRUE(toggle->isOn()) << "no flip while it or its group is not interactable";
    panel->GetComponent<CanvasGroup>()->interactable = true;
    Tap();
    EXPECT_FALSE(toggle->isOn());
    // The entries come from the first tap, the second SetIsOn(true) and the last tap.
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
}

// The pressed look darkens the target graphic's tint and leaves its colour alone; a drag of a scroll under
// the button ends the press as a release does.
TEST_F(Controls, APressedControlLooksDarkerUntilReleasedOrDraggedAndADisabledOneIsDimmed) {
    GameObject* list = GameObject::Create("list");
    list->transform()->SetParent(panel->transform());
    list->AddComponent<RectTransform>()->Fill();
    // The list is exactly as large as the panel, so there is nothing to scroll: a drag can end the
    // press without moving the button away from (540, 960).
    panel->AddComponent<ScrollRect>()->content = list->GetComponent<RectTransform>();
    auto* button = Make<Button>("button", list);
    auto* toggle = Make<Toggle>("toggle", list);
    toggle->gameObject()->GetComponent<RectTransform>()->anchoredPosition = {0, -600};
    auto* image = button->gameObject()->GetComponent<Image>();
    const Color normal = Color::white();
    const Color pressed = button->pressedColor;
    // If the pressed colour were white, the steps below could not tell pressed from normal.
    ASSERT_LT(pressed.r, 1.0f);
    run.Step();
    EXPECT_EQ(image->tint, normal);

    struct Step {
        const char* what;
        void (*act)();
        Color tint;
    };
    const std::vector<Step> steps{
        {"pressed",
         [] {
             EventSystem::Press({540, 960});
         },
         pressed},
        {"jitter under the threshold",
         [] {
             // About 7 units from the press, which still counts as holding still; the later move
             // of 140 units is a drag.
             EventSystem::Move({545, 955});
         },
         pressed},
        {"released",
         [] {
             EventSystem::Release({545, 955});
         },
         normal},
        {"pressed again",
         [] {
             EventSystem::Press({540, 960});
         },
         pressed},
        {"the press becomes a scroll",
         [] {
             EventSystem::Move({540, 1100});
         },
         normal},
        {"the scroll ends",
         [] {
             EventSystem::Release({540, 1100});
         },
         normal},
    };
    for (const Step& step : steps) {
        step.act();
        run.Step();
        EXPECT_EQ(image->tint, step.tint) << step.what;
        EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 1, 1})) << step.what;
    }

    auto* toggleImage = toggle->gameObject()->GetComponent<Image>();
    EventSystem::Press({540, 360});
    run.Step();
    EXPECT_EQ(toggleImage->tint, toggle->pressedColor) << "a toggle looks pressed too";
    EventSystem::Release({540, 360});
    button->interactable = false;
    run.Step();
    EXPECT_EQ(image->tint, button->disabledColor);
    EXPECT_LT(image->TintedColor().a, 1.0f);
    // The button's own flag is back on before the group's goes off, so the dimming checked next
    // can come from the group alone.
    button->interactable = true;
    panel->GetComponent<CanvasGroup>()->interactable = false;
    run.Step();
    EXPECT_EQ(image->tint, button->disabledColor) << "dimmed by its group";
    EXPECT_EQ(toggleImage->tint, toggle->disabledColor);
    EventSystem::Press({540, 960});
    run.Step();
    EXPECT_EQ(image->tint, button->disabledColor) << "a press on a dimmed button does not darken it";
    EventSystem::Release({540, 960});
    panel->GetComponent<CanvasGroup>()->interactable = true;
    EventSystem::Press({540, 960});
    run.Step();
    // No step follows before the check, so the tint has to be restored during this call, even with
    // a press still held.
    button->SetEnabled(false);
    EXPECT_EQ(image->tint, normal) << "a disabled component lets its graphic go";
    EXPECT_FALSE(button->pressed());
}
