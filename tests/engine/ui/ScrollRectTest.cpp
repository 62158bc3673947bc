/*
 * Drives a ScrollRect with simulated touches and checks how far its content moves, how a flick
 * glides on after the finger lifts, and how a new press halts it. Touches go through EventSystem
 * as a press, moves and a release, with frames stepped so that the scroll can act on them. The
 * tests share one fixture, whose scrolled() reads the content's anchored y and whose click counter
 * shows whether a drag was mistaken for a click.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// On the default 1080 x 1920 screen canvas units are pixels. The viewport is the lower 1000 units of the
// screen; the content, 3000 high, hangs from its top, so it scrolls 2000 units. A button sits on the content
// near the viewport's top.
struct Scrolling : ::testing::Test {
    testing_support::TestEngine run;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    Scrolling() {
        GameObject* canvas = GameObject::Create("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Fill();
        GameObject* view = Element("view", canvas->transform(), {0, 0}, {0, 0}, {1080, 1000});
        view->AddComponent<Graphic>();
        scroll = view->AddComponent<ScrollRect>();
        // Anchor and pivot both at the top centre pin the content's top edge to the viewport's, so
        // an anchored y of 0 means unscrolled and 300 means scrolled down by 300.
        GameObject* list = Element("content", view->transform(), {0.5f, 1}, {0.5f, 1}, {1080, 3000});
        content = list->GetComponent<RectTransform>();
        scroll->content = content;
        GameObject* cell = Element("cell", list->transform(), {0.5f, 1}, {0.5f, 1}, {600, 200});
        // Unscrolled, the cell covers x 240 to 840 and y 700 to 900, so a press at (540, 850)
        // lands on it.
        cell->GetComponent<RectTransform>()->anchoredPosition = {0, -100};
        cell->AddComponent<Graphic>();
        button = cell->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    static GameObject* Element(const char* name, Transform* parent, Vector2 anchor, Vector2 pivot,
                               Vector2 size) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetParent(parent);
        auto* layout = object->AddComponent<RectTransform>();
        layout->anchorMin = layout->anchorMax = anchor;
        layout->pivot = pivot;
        layout->sizeDelta = size;
        return object;
    }

    float scrolled() const { return content->anchoredPosition.y; }

    // A finger on the button dragging at speed (units per second) for the given seconds, one move a
    // frame, then lifting with its last move or a frame after it. Returns how far the content had scrolled
    // at the last move.
    float Flick(float speed, float seconds, bool liftWithLastMove) {
        Vector2 finger{540, 850};
        EventSystem::Press(finger);
        // Rounded because the float quotient can fall just short of a whole number: 0.5 s at 144
        // frames a second must give 72 moves, not 71.
        const int frames = static_cast<int>(std::lround(seconds / run.frameSeconds));
        for (int i = 0; i < frames; ++i) {
            finger.y += speed * run.frameSeconds;
            EventSystem::Move(finger);
            // Releasing before the step puts the last move and the lift in one frame; otherwise
            // the lift follows after that frame has run.
            if (i == frames - 1 && liftWithLastMove) {
                EventSystem::Release(finger);
            }
            run.Step();
        }
        const float atLastMove = scrolled();
        if (!liftWithLastMove) {
            EventSystem::Release(finger);
            run.Step();
        }
        return atLastMove;
    }
};

} // namespace

TEST_F(Scrolling, TheContentFollowsTheFingerBetweenItsEndsAndADragFromAButtonDoesNotClickIt) {
    EventSystem::Press({540, 850});
    struct Step {
        float fingerY;
        float scrolled;
        const char* why;
    };
    // Movement counts from the finger's last position, not from the press: after the drag to y 0
    // is held at the top end, going up to 1050 scrolls 1050, where counting from the press at 850
    // would give 200.
    const std::vector<Step> steps{
        {1150, 300, "up with the finger, the threshold's share included"},
        {1100, 250, "back down"},
        {0, 0, "never below its top end"},
        {1050, 1050, "wherever the finger goes"},
    };
    for (const Step& step : steps) {
        EventSystem::Move({540, step.fingerY});
        run.Step();
        EXPECT_FLOAT_EQ(scrolled(), step.scrolled) << step.why;
    }
    EventSystem::Release({540, 1900});
    EventSystem::Press({540, 100});
    EventSystem::Move({540, 1900});
    EventSystem::Move({540, 100});
    EventSystem::Move({540, 1900});
    run.Step();
    EXPECT_FLOAT_EQ(scrolled(), 2000) << "never above its bottom end";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 0);
    EventSystem::Release({540, 1900});
    run.Step(120);
    EXPECT_FLOAT_EQ(scrolled(), 2000) << "a glide stops at the end";
    EXPECT_EQ(clicks, 0);

    // Normalized position runs from 1 at the top to 0 at the bottom, so 0.75 leaves a quarter of
    // the 2000 units scrolled.
    scroll->SetNormalizedPosition(0.75f);
    EXPECT_FLOAT_EQ(scrolled(), 500);
    content->sizeDelta.y = 600;
    run.Step();
    EXPECT_FLOAT_EQ(scrolled(), 0) << "content shorter than the viewport keeps its top at the viewport's top";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1);
}

// v(t) = v0 r^t glides v0 / -ln r in all: about 599 units from 1200 units per second.
TEST_F(Scrolling, AFlickGlidesAsFarAtAnyFrameRateWhenEverTheFingerLifts) {
    // 0.135 is r in the formula, the share of the speed left after one second. The drag's 600
    // units and the glide's 599 stay within the 2000 available, so the end does not cut the glide
    // short.
    const float expected = 1200 / -std::log(0.135f);
    struct Case {
        float framesPerSecond;
        bool liftWithLastMove;
    };
    for (const Case& item : {Case{30, true}, Case{60, false}, Case{144, true}, Case{144, false}}) {
        const std::string name = std::to_string(static_cast<int>(item.framesPerSecond)) + " fps" +
                                 (item.liftWithLastMove ? "" : ", lifting a frame later");
        scroll->SetNormalizedPosition(1);
        // Set before Flick, which derives the number and length of its moves from it: 15 moves of
        // 40 units at 30 frames a second.
        run.frameSeconds = 1 / item.framesPerSecond;
        const float released = Flick(1200, 0.5f, item.liftWithLastMove);
        EXPECT_NEAR(released, 600, 1) << name;
        EXPECT_TRUE(run.StepUntil([&] { return scroll->velocity() == 0; })) << name;
        EXPECT_NEAR(scrolled() - released, expected, 1) << name;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(Scrolling, APressStopsTheGlide) {
    Flick(1200, 0.5f, true);
    run.Step(10);
    ASSERT_GT(scroll->velocity(), 100);
    // The content has gone up by more than 600, taking the button above y 1300, so this press
    // lands on the viewport instead.
    EventSystem::Press({540, 500});
    run.Step();
    const float stopped = scrolled();
    EXPECT_EQ(scroll->velocity(), 0);
    run.Step(30);
    EXPECT_FLOAT_EQ(scrolled(), stopped);
    EventSystem::Release({540, 500});
    run.Step(30);
    EXPECT_FLOAT_EQ(scrolled(), stopped) << "a tap is no flick";
}
