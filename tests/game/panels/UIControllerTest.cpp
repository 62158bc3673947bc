/*
 * Shows and hides panels through UIController and steps the engine to follow three things: the
 * input flags, the alpha and the callbacks. The flags change inside the call, the alpha moves in
 * later steps, and the callbacks run when the fade lands, or in the next step when there is
 * nothing to fade. A later call on the same panel replaces the callbacks of a fade still under
 * way. The first test also has a picture built in a scene, to see which panels clear it.
 */
#include "game/panels/UIController.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "tests/game/picture/PictureTestScene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using game::CanvasGroupAnimation;
using game::UIController;

namespace {

// The alpha and the input flags are set before the animation is added, so it wakes on a panel that
// is already in its starting state.
CanvasGroupAnimation* AddPanel(const char* name, float alpha, bool input) {
    auto* object = GameObject::Create(name);
    auto* group = object->AddComponent<CanvasGroup>();
    group->alpha = alpha;
    UIController::SetPanelInput(*group, input);
    return object->AddComponent<CanvasGroupAnimation>();
}

// The screen switcher with its six panels, all hidden.
UIController& AddController() {
    auto& controller = *GameObject::Create("UI")->AddComponent<UIController>();
    controller.galleryPanel = AddPanel("gallery", 0, false);
    controller.privacyPanel = AddPanel("privacy", 0, false);
    controller.gamePanel = AddPanel("game", 0, false);
    controller.winPanel = AddPanel("win", 0, false);
    controller.puzzlePanel = AddPanel("puzzle", 0, false);
    controller.ratePanel = AddPanel("rate", 0, false);
    return controller;
}

// Needs both flags. This and InputOff are not opposites: a panel with one flag on and the other
// off satisfies neither, so a half-done switch fails both checks.
bool InputOn(CanvasGroupAnimation& panel) {
    return panel.Group().interactable && panel.Group().blocksRaycasts;
}

bool InputOff(CanvasGroupAnimation& panel) {
    return !panel.Group().interactable && !panel.Group().blocksRaycasts;
}

} // namespace

TEST(ScreenSwitching, ShowPanelRunsItsCallbacksInOrderAndOnlyGalleryAndPuzzleClearThePicture) {
    testing_support::PictureTestScene scene;
    scene.FillPool();
    const int picture = scene.AddPicture(testing_support::FullPicture(3, 3));
    UIController& controller = AddController();

    struct Case {
        const char* name;
        Ref<CanvasGroupAnimation> panel;
        bool clears;
    };
    const Case cases[] = {
        {"gallery", controller.galleryPanel, true}, {"puzzle", controller.puzzlePanel, true},
        {"game", controller.gamePanel, false},      {"win", controller.winPanel, false},
        {"rate", controller.ratePanel, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Built anew in each round, because the round before has cleared the picture one way or
        // the other.
        RoutineHandle build = scene.Build(picture, true);
        ASSERT_TRUE(scene.run.StepUntil([&] { return build.isFinished(); }));
        ASSERT_FALSE(scene.builder->PlacedObjects().empty());

        std::vector<std::string> calls;
        // Makes a callback that logs its name and adds " (cleared)" if the picture is already gone
        // when it runs. The expected calls carry no such mark, even for gallery and puzzle, so the
        // picture must still stand during both callbacks and be cleared after them.
        const auto record = [&](const char* name) {
            return [&calls, &scene, name] {
                calls.push_back(name +
                                std::string(scene.builder->PlacedObjects().empty() ? " (cleared)" : ""));
            };
        };
        controller.ShowPanel(*test.panel, {record("first"), record("second")});
        EXPECT_TRUE(InputOn(*test.panel)) << "input is on before the fade";
        // ShowPanel itself leaves the alpha alone; the fade waits for the first step.
        EXPECT_EQ(test.panel->Group().alpha, 0);

        ASSERT_TRUE(scene.run.StepUntil([&] { return test.panel->Group().alpha == 1; }));
        EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(scene.builder->PlacedObjects().empty(), test.clears);

        // Game, win and rate leave the picture standing, so it is cleared here by hand; hiding the
        // panel then returns it to alpha 0 before the next round.
        scene.builder->ClearPicture();
        controller.HidePanel(*test.panel);
        ASSERT_TRUE(scene.run.StepUntil([&] { return test.panel->Group().alpha == 0; }));
    }
}

TEST(ScreenSwitching, HidingHalfWayThroughAFadeInReversesFromThereWithInputOffAndOnlyTheNewCallbacks) {
    testing_support::TestEngine run;
    UIController& controller = AddController();
    CanvasGroupAnimation& panel = *controller.gamePanel;
    std::vector<std::string> calls;

    controller.ShowPanel(panel, {[&] { calls.push_back("shown"); }});
    // Twenty steps bring the fade near its middle. The two ASSERTs below make sure of that, since
    // the rest of the test means nothing if the fade has landed or hardly moved.
    run.Step(20);
    const float halfWay = panel.Group().alpha;
    ASSERT_GT(halfWay, 0.4f);
    ASSERT_LT(halfWay, 0.6f);

    controller.HidePanel(panel, {[&] { calls.push_back("hidden"); }});
    EXPECT_TRUE(InputOff(panel)) << "input is off at once";
    run.Step();
    EXPECT_LT(panel.Group().alpha, halfWay);
    // One step may take off less than 0.05. A fade that jumped to 1 or to 0 before turning back
    // would fall outside these two bounds.
    EXPECT_GT(panel.Group().alpha, halfWay - 0.05f) << "the fade goes back from the current alpha";

    ASSERT_TRUE(run.StepUntil([&] { return panel.Group().alpha == 0; }));
    // Runs on for a while after the landing so that a late "shown" would still be caught. That
    // callback is dropped, as its fade-in never arrived.
    run.Step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden"}));
}

// A panel already where the call would fade it raises no fade: the callbacks still run, after the call has
// returned, and the input is as asked; but a panel hidden and taking no input has been left already, and
// hiding it again brings nothing.
TEST(ScreenSwitching, ACallForAPanelAlreadyAtItsEndRunsItsCallbacksAfterTheCallUnlessThePanelWasLeft) {
    struct Case {
        const char* name;
        float alpha;
        bool inputBefore;
        bool show;
        bool runs;
    };
    // The first and third cases both hide a panel at alpha 0; the input flag alone tells them
    // apart. Input on means the panel was shown and its fade has not started, so the callbacks are
    // owed. Input off means it has already been left, and they are not run.
    const Case cases[] = {
        {"shown, then hidden before its fade-in has begun", 0, true, false, true},
        {"shown again while fully shown", 1, false, true, true},
        {"hidden again once left", 0, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        testing_support::TestEngine run;
        UIController& controller = AddController();
        CanvasGroupAnimation& panel = *controller.winPanel;
        // The starting state is set directly rather than by ShowPanel, so no earlier fade or
        // callback can mix with the call under test.
        panel.Group().alpha = test.alpha;
        UIController::SetPanelInput(panel.Group(), test.inputBefore);
        run.Step();
        std::vector<std::string> calls;
        const std::vector<std::function<void()>> callbacks{[&] { calls.push_back("first"); },
                                                           [&] { calls.push_back("second"); }};

        if (test.show) {
            controller.ShowPanel(panel, callbacks);
        } else {
            controller.HidePanel(panel, callbacks);
        }
        // The callbacks wait for the next step, so a caller can finish its own work after the call
        // before they run.
        EXPECT_TRUE(calls.empty()) << "not inside the call";
        EXPECT_EQ(InputOn(panel), test.show);
        run.Step();
        const std::vector<std::string> expected =
            test.runs ? std::vector<std::string>{"first", "second"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected);
        // With no fade to land, a pending callback that was not removed would run again in one of
        // these steps.
        run.Step(60);
        EXPECT_EQ(calls, expected) << "once";
        EXPECT_EQ(panel.Group().alpha, test.alpha);
    }
}
