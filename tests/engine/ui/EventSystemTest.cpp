/*
 * Feeds pointer input to the event system and checks which objects hear about it, in what order
 * and with what movement. Press, Move and Release take screen pixels and queue the input, and
 * run.Step delivers it to the handlers; Raycast answers at once, without a step. Surfaces record
 * their calls as strings to compare with an expected list, and buttons count clicks. Elements are
 * laid out in canvas units, two to a pixel on the screen size used here, so an area of 400 units
 * spans 200 pixels.
 */
#include "engine/ui/EventSystem.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds the text for recorded and expected drags alike. Fractions are cut off, so the movements
// in these tests are whole pixels.
std::string DragCall(Vector2 delta) {
    return "drag " + std::to_string(static_cast<int>(delta.x)) + "," +
           std::to_string(static_cast<int>(delta.y));
}

// Takes presses, drags and clicks, and keeps them in one list, so a test can check the order
// across the different kinds of event.
struct Surface : Behaviour,
                 IPointerDownHandler,
                 IPointerUpHandler,
                 IDragHandler,
                 IEndDragHandler,
                 IPointerClickHandler {
    std::vector<std::string> calls;
    void OnPointerDown(const PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { calls.push_back("up"); }
    void OnDrag(const PointerEventData& event) override { calls.push_back(DragCall(event.delta)); }
    void OnEndDrag(const PointerEventData&) override { calls.push_back("end drag"); }
    void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
};

struct Pointers : ::testing::Test {
    testing_support::TestEngine run;
    GameObject* canvas = GameObject::Create("canvas");
    Pointers() {
        Screen::SetSize(540, 960);
        canvas->AddComponent<Canvas>();
    }
    // The screen size is static state that outlives the fixture, so it is set to another size here
    // instead of leaking 540 x 960 into later tests.
    ~Pointers() override { Screen::SetSize(1080, 1920); }

    // An element covering the given canvas-unit rectangle (lower-left corner and size).
    GameObject* Element(const char* name, Transform* parent, Rect area) {
        // With both anchors and the pivot at the lower-left corner, anchoredPosition is the
        // element's own lower-left corner and sizeDelta its full size. The Graphic is what gives a
        // raycast something to hit.
        auto* object = GameObject::Create(name);
        object->transform()->SetParent(parent);
        auto* layout = object->AddComponent<RectTransform>();
        layout->anchorMin = layout->anchorMax = {0, 0};
        layout->pivot = {0, 0};
        layout->anchoredPosition = {area.x, area.y};
        layout->sizeDelta = {area.width, area.height};
        object->AddComponent<Graphic>();
        return object;
    }
};

} // namespace

TEST_F(Pointers, TopmostRaycastTargetGetsThePressAndADragKeepsGoingToIt) {
    // On a 540 x 960 screen the canvas scale is 0.5: the front element covers the lower-left quarter.
    GameObject* back = Element("back", canvas->transform(), {0, 0, 1080, 1920});
    auto* backSurface = back->AddComponent<Surface>();
    // Added after back under the same parent, so it lies on top where the two overlap.
    GameObject* front = Element("front", canvas->transform(), {0, 0, 540, 960});
    auto* frontSurface = front->AddComponent<Surface>();

    EventSystem::Press({100, 100});
    EventSystem::Move({130, 90});
    // Outside front, which ends at 270 x 480 pixels, yet front still gets the drag because it took
    // the press. Both moves merge into one drag: 400 - 100 and 700 - 100. Having dragged, the
    // release gives no click.
    EventSystem::Move({400, 700});
    EventSystem::Release({400, 700});
    run.Step();
    EXPECT_EQ(frontSurface->calls, (std::vector<std::string>{"down", "drag 300,600", "up", "end drag"}));
    EXPECT_TRUE(backSurface->calls.empty());

    EventSystem::Press({400, 700});
    EventSystem::Release({400, 700});
    run.Step();
    EXPECT_EQ(backSurface->calls, (std::vector<std::string>{"down", "up", "click"}));
}

// A frame delivers at most one drag per pointer, with all the movement since the previous drag; presses and
// releases stay in order with the movement queued before them.
TEST_F(Pointers, MovesOfAFrameBecomeOneDragPerPointer) {
    auto* surface = Element("surface", canvas->transform(), {0, 0, 1080, 1920})->AddComponent<Surface>();
    struct Case {
        const char* name;
        std::function<void()> queue;
        std::vector<std::string> calls;
    };
    // The cases run in order on one surface and one pointer, and each starts where the one before
    // it stopped: the first leaves the pointer pressed at (300, 200), which is why the second
    // gives 320 - 300 and 230 - 200. Reordering them changes the expected calls.
    const std::vector<Case> cases{
        {"a hundred moves of a fast mouse",
         [] {
             EventSystem::Press({100, 100});
             for (int i = 1; i <= 100; ++i) {
                 EventSystem::Move({100.0f + 2 * i, 100.0f + i});
             }
         },
         {"down", "drag 200,100"}},
        {"the next frame carries on from the last drag",
         [] {
             EventSystem::Move({310, 210});
             EventSystem::Move({320, 230});
         },
         {"drag 20,30"}},
        {"a way back to where the last drag ended is no drag",
         [] {
             // The detour to (500, 500) cancels out within the frame: the net movement from (320,
             // 230) is zero, so OnDrag is not called.
             EventSystem::Move({500, 500});
             EventSystem::Move({320, 230});
         },
         {}},
        {"a release and a new press in one frame keep their order",
         [] {
             // The movement before the release must go out first, as 340 - 320, or it would be
             // lost or counted towards the second press. That press then measures from its own
             // position: 70 - 50 across, with the dip to 40 and back cancelling out.
             EventSystem::Move({340, 230});
             EventSystem::Release({340, 230});
             EventSystem::Press({50, 50});
             EventSystem::Move({60, 40});
             EventSystem::Move({70, 50});
             EventSystem::Release({70, 50});
         },
         {"drag 20,0", "up", "end drag", "down", "drag 20,0", "up", "end drag"}},
        {"moves of a pointer not pressed drag nothing",
         [] {
             EventSystem::Move({90, 90});
             EventSystem::Move({95, 95});
         },
         {}},
    };
    for (const Case& item : cases) {
        surface->calls.clear();
        item.queue();
        run.Step();
        EXPECT_EQ(surface->calls, item.calls) << item.name;
    }
}

TEST_F(Pointers, GroupsThatDoNotBlockRaycastsLetPointersThrough) {
    GameObject* back = Element("back", canvas->transform(), {0, 0, 1080, 1920});
    auto* backSurface = back->AddComponent<Surface>();
    GameObject* panel = Element("panel", canvas->transform(), {0, 0, 1080, 1920});
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Covers 100 x 100 pixels, so (50, 50) is over the button and (300, 300) over the panel alone.
    Element("button", panel->transform(), {0, 0, 200, 200})->AddComponent<Surface>();

    // The panel's setting covers its children as well: neither the panel nor the button stops the
    // ray, although both lie above back.
    EXPECT_EQ(EventSystem::Raycast({50, 50}), back);
    panel->GetComponent<CanvasGroup>()->blocksRaycasts = true;
    EXPECT_EQ(EventSystem::Raycast({50, 50})->name, "button");
    EXPECT_EQ(EventSystem::Raycast({300, 300}), panel) << "the panel's own graphic takes the press";
    panel->SetActive(false);
    EXPECT_EQ(EventSystem::Raycast({50, 50}), back);
    // Asking what lies under a point delivers no events.
    EXPECT_TRUE(backSurface->calls.empty());
}

TEST_F(Pointers, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
    GameObject* panel = Element("panel", canvas->transform(), {0, 0, 1080, 1920});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* button = Element("button", panel->transform(), {0, 0, 400, 400})->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto tap = [&](Vector2 at) {
        EventSystem::Press(at);
        EventSystem::Release(at);
        run.Step();
    };
    // The one click that counts. The press after it is released at (400, 400), beyond the button's
    // 200 x 200 pixels.
    tap({100, 100});
    EventSystem::Press({100, 100});
    EventSystem::Release({400, 400});
    run.Step();
    group->interactable = false;
    tap({100, 100});
    // Turned back on so that the last tap is stopped by the button's own flag alone.
    group->interactable = true;
    button->interactable = false;
    tap({100, 100});
    EXPECT_EQ(clicks, 1) << "a release off the button, a group or the button turned off: no click";
}

TEST_F(Pointers, AnElementFillingACanvasWithoutALayoutCoversTheWholeScreen) {
    auto* panel = GameObject::Create("panel");
    panel->transform()->SetParent(canvas->transform());
    // The canvas object was given no RectTransform, so there is no parent rectangle to fill and
    // the screen has to stand in. The two points checked are its opposite corner pixels.
    panel->AddComponent<RectTransform>()->Fill();
    panel->AddComponent<Graphic>();
    EXPECT_EQ(EventSystem::Raycast({539, 959}), panel);
    EXPECT_EQ(EventSystem::Raycast({0, 0}), panel);
}

// On this 540 x 960 screen the threshold is its floor, 8 pixels. A press moves in small steps, one a frame:
// nothing is dragged until the pointer is past the threshold, and then the first drag carries everything
// since the press.
struct ImmediateSurface : Surface {
    bool usesDragThreshold() const override { return false; }
};

TEST_F(Pointers, ADragBeginsPastTheThresholdWithTheWholeMovementSinceThePressUnlessItsHandlerOptsOut) {
    // The expected frames are worked out for a threshold of 8, so with another value the rest
    // would mean nothing.
    ASSERT_FLOAT_EQ(EventSystem::DragThreshold(), 8);
    using Frames = std::vector<std::vector<std::string>>;
    struct Case {
        const char* name;
        std::function<Surface*(GameObject*)> add;
        Frames expected;
    };
    // The pointer is 1, 4, 8, 9 and 12 pixels from the press after the five frames. Exactly 8 is
    // not yet past the threshold, so the scroll starts at 9 with all 9 pixels and then adds 3. The
    // immediate surface gets the steps between them: 1, 3, 4, 1 and 3.
    const Case cases[] = {
        {"a scroll",
         [](GameObject* object) { return object->AddComponent<Surface>(); },
         {{"down"}, {}, {}, {"drag 9,0"}, {"drag 3,0"}}},
        {"a surface turned from the first pixel",
         [](GameObject* object) { return object->AddComponent<ImmediateSurface>(); },
         {{"down", "drag 1,0"}, {"drag 3,0"}, {"drag 4,0"}, {"drag 1,0"}, {"drag 3,0"}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Surface* surface = item.add(Element("surface", canvas->transform(), {0, 0, 1080, 1920}));
        EventSystem::Press({100, 100});
        Frames frames;
        for (float x : {101.0f, 104.0f, 108.0f, 109.0f, 112.0f}) {
            // The press is still queued in the first round, so clearing here does not lose its
            // "down"; it arrives with the first step.
            surface->calls.clear();
            EventSystem::Move({x, 100});
            run.Step();
            frames.push_back(surface->calls);
        }
        EventSystem::Release({112, 100});
        run.Step();
        // Takes this surface out of the way, so the next case has only its own under the pointer.
        surface->gameObject()->SetActive(false);
        EXPECT_EQ(frames, item.expected);
    }
}

// A list of buttons in a scroll: whether a press that moves clicks depends on whether something above the
// button takes drags.
TEST_F(Pointers, APressThatBecomesADragClicksNothingAndAJitteringTapStillClicks) {
    struct Case {
        const char* name;
        bool insideScroll;
        Vector2 movement;
        bool clicks;
    };
    // The button covers pixels 50 to 250 across and 50 to 150 up, so these movements all end on
    // it, and a missing click can only come from the drag. The jitter of (5, -5) is about 7.1
    // pixels, under the threshold of 8; (0, 8) is right on it and still a tap; (-9, 0) is past it.
    const std::vector<Case> cases{
        {"a tap", true, {0, 0}, true},
        {"a tap with a little jitter", true, {5, -5}, true},
        {"jitter right at the threshold", true, {0, 8}, true},
        {"a scroll starting on the button", true, {0, 30}, false},
        {"a short scroll", true, {-9, 0}, false},
        {"a moving press with nothing to drag", false, {0, 30}, true},
    };
    for (const Case& item : cases) {
        GameObject* list = Element("list", canvas->transform(), {0, 0, 1080, 1920});
        auto* scroll = item.insideScroll ? list->AddComponent<Surface>() : nullptr;
        auto* button = Element("button", list->transform(), {100, 100, 400, 200})->AddComponent<Button>();
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });

        EventSystem::Press({100, 100});
        EventSystem::Move(Vector2{100, 100} + item.movement);
        run.Step();
        // Read after the step that delivers the move and before the release is queued, since the
        // release would let go of the button in any case.
        const bool pressedBeforeRelease = button->pressed();
        EventSystem::Release(Vector2{100, 100} + item.movement);
        run.Step();

        EXPECT_EQ(clicks, item.clicks ? 1 : 0) << item.name;
        EXPECT_EQ(pressedBeforeRelease, item.clicks)
            << item.name << ": the button lets go when a drag begins";
        if (scroll) {
            // No "down" or "up" here: the button took the press, and the scroll above it is
            // brought in only once the movement counts as a drag.
            const std::vector<std::string> dragged{DragCall(item.movement), "end drag"};
            EXPECT_EQ(scroll->calls, item.clicks ? std::vector<std::string>{} : dragged)
                << item.name << ": the scroll takes the whole drag, the button the press";
        }
        // The listener holds a reference to this round's clicks, so the list is removed before the
        // next round begins with a counter of its own.
        Destroy(list);
        run.Step();
    }
}
