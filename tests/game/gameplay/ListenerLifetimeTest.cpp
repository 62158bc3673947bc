/*
 * Checks, one event after another, that destroying a component also ends what it listens to on
 * other objects. A table supplies the steps and one loop runs them in a fixed order: set up and
 * pick the component, destroy it, let a frame pass, raise the event, then look for an effect. Each
 * case gets a fresh scene, since the one before it has lost a component.
 */
#include "engine/objects/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/panels/UIController.h"
#include "game/ui/GameScreen.h"
#include "tests/support/GameplayScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using testing_support::GameplayScene;

// Every listener a component adds across objects is bound to it: once the component is gone, raising the
// event calls nothing of it (the sanitizers would report a call into freed memory).
TEST(ListenerLifetime, AListenerDiesWithTheComponentThatAddedIt) {
    struct Case {
        const char* listener;
        // Adds the listener if need be and returns the component to destroy.
        std::function<Component*(GameplayScene&)> listen;
        std::function<void(GameplayScene&)> raise;
        std::function<void(GameplayScene&)> expectNoCall;
    };
    const Case cases[] = {
        {"the rotation on PictureBuilt",
         [](GameplayScene& scene) -> Component* {
             // PrepareForPicture makes the rotation listen to PictureBuilt, so it has to run
             // before the component is destroyed; without it there would be no listener to test.
             scene.rotate->PrepareForPicture(game::OutcomeKind::Gallery, nullptr, {});
             return scene.rotate;
         },
         [](GameplayScene& scene) { scene.builder->PictureBuilt().Invoke(); },
         [](GameplayScene& scene) {
             EXPECT_EQ(scene.pictureRoot->rotation(), Quaternion::identity()) << "no random start";
         }},
        {"the builder on Solved", [](GameplayScene& scene) -> Component* { return scene.builder; },
         [](GameplayScene& scene) {
             scene.rotate->Solved().Invoke({0, 0, 0});
         },
         [](GameplayScene& scene) {
             // The count shows that the builder's listener has left the event, and is not merely
             // silent.
             EXPECT_EQ(scene.rotate->Solved().listenerCount(), 2) << "the rotation's own and the test's";
         }},
        {"level progress on Finished", [](GameplayScene& scene) -> Component* { return scene.progress; },
         [](GameplayScene& scene) { scene.rotate->Finished().Invoke(); },
         [](GameplayScene&) { EXPECT_FALSE(KeyValueStore::HasKey("pc_LevelCompleted")); }},
        {"the game screen on Finished",
         [](GameplayScene& scene) -> Component* {
             game::GameScreen& screen = game::GameScreen::Instance();
             // The panel has to be shown and given its 60 frames first, because the check expects
             // it to be interactable still.
             scene.ui->ShowPanel(*scene.ui->gamePanel);
             screen.EnterGame(game::OutcomeKind::Gallery);
             scene.run.Step(60);
             return &screen;
         },
         [](GameplayScene& scene) { scene.rotate->Finished().Invoke(); },
         [](GameplayScene& scene) {
             EXPECT_TRUE(scene.ui->gamePanel->Group().interactable) << "no hand-over to the win screen";
         }},
        {"the screen switch on a panel's fade",
         [](GameplayScene& scene) -> Component* {
             game::UIController& ui = game::UIController::Instance();
             // Here the callback is the check: it fails the test if it runs, which is why this
             // case has an empty expectNoCall.
             ui.ShowPanel(*scene.ratePanel, {[] { ADD_FAILURE() << "callback of a destroyed controller"; }});
             return &ui;
         },
         [](GameplayScene& scene) { scene.ratePanel->FadeFinished().Invoke(); }, [](GameplayScene&) {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.listener);
        GameplayScene scene;
        scene.StartUp();
        Destroy(item.listen(scene));
        scene.run.Step();
        item.raise(scene);
        item.expectNoCall(scene);
    }
}
