/*
 * Runs the game, win and tutorial screens together in one gameplay scene and checks where a
 * button, a finished level or a notice leads. The Screens fixture wires them to the same panels of
 * scene.ui; a test shows a panel, enters a level or taps a button, steps frames, and then reads
 * the panels' alpha and input. Fades run over frames, so a check needs enough steps before it: at
 * 60 frames a second one fade takes 40, and two in a row take 80. Panels keep their state between
 * the passes of a loop, so tests that loop over cases hide what they opened.
 */
#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/panels/Notice.h"
#include "game/settings/LocalizationKeys.h"
#include "game/ui/BackNavigation.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"
#include "tests/support/GameplayScene.h"
#include "tests/support/Taps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using game::CanvasGroupAnimation;
using game::OutcomeKind;
using testing_support::GameplayScene;
using testing_support::Tap;

namespace {

bool Visible(const Ref<CanvasGroupAnimation>& panel) {
    return panel->Group().alpha == 1 && panel->Group().interactable;
}

bool Hidden(const Ref<CanvasGroupAnimation>& panel) {
    return panel->Group().alpha == 0 && !panel->Group().interactable;
}

// Tests reach these buttons with Tap instead of calling onClick, so each gets a rectangle of its
// own and an Image on the panel.
Button* AddButton(const char* name, const Ref<CanvasGroupAnimation>& panel, Vector2 at) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(panel->transform());
    auto* layout = object->AddComponent<RectTransform>();
    layout->anchoredPosition = at;
    layout->sizeDelta = {200, 120};
    object->AddComponent<Image>();
    return object->AddComponent<Button>();
}

CanvasGroupAnimation* AddGroup(const char* name, const Ref<CanvasGroupAnimation>& panel, float alpha) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(panel->transform());
    object->AddComponent<CanvasGroup>()->alpha = alpha;
    return object->AddComponent<CanvasGroupAnimation>();
}

// The gameplay scene with the game screen (home button, HUD, hint offer), the win screen (continue) and a
// tutorial of three pictures, each wired before it wakes.
struct Screens : ::testing::Test {
    GameplayScene scene;
    game::GameScreen* game = nullptr;
    game::WinScreen* win = nullptr;
    game::Tutorial* tutorial = nullptr;
    game::PictureDataBase* tutorialPictures = nullptr;
    GameObject* hiddenDuringTutorial = GameObject::Create("Gallery content");
    Text* noticeText = nullptr;

    Screens() {
        tutorialPictures = GameObject::Create("Tutorial pictures")->AddComponent<game::PictureDataBase>();
        // Three copies of one picture are enough, since the tutorial tests look at the sequence
        // and the stored keys, not at the shapes.
        tutorialPictures->pictures.assign(3, testing_support::SquarePicture(5));
        game::DataBaseGetter::Instance().tutorialDatabase = tutorialPictures;

        GameObject* object = GameObject::Create("GameScreen");
        object->SetActive(false);
        game = object->AddComponent<game::GameScreen>();
        game->homeButton = AddButton("Home", scene.ui->gamePanel, {-300, 800});
        game->hudGroup = AddGroup("Hud", scene.ui->gamePanel, 0);
        game->hintOffer = AddGroup("HintOffer", scene.ui->gamePanel, 0);
        noticeText = GameObject::Create("Notice text")->AddComponent<Text>();
        auto* notice = GameObject::Create("Notice")->AddComponent<game::Notice>();
        // The notice has a group of its own under ratePanel. Tests read that group's alpha, so the
        // alpha of ratePanel does not enter into the result.
        notice->panel = AddGroup("Notice panel", scene.ui->ratePanel, 0);
        notice->label = noticeText;
        // The game screen and scene.ui share one Notice, so a message from either ends up in the
        // same panel and label.
        game->notice = notice;
        scene.ui->notice = notice;
        GameObject::Create("LocalizationBase")->AddComponent<game::LocalizationBase>()->elements = {
            {game::LocalizationKeys::NoticePictureRefused, "Картинка не открывается", "No such picture"}};
        object->SetActive(true);

        object = GameObject::Create("WinScreen");
        object->SetActive(false);
        win = object->AddComponent<game::WinScreen>();
        win->continueButton = AddButton("Continue", scene.ui->winPanel, {0, -600});
        object->SetActive(true);

        object = GameObject::Create("Tutorial");
        object->SetActive(false);
        tutorial = object->AddComponent<game::Tutorial>();
        tutorial->hiddenDuringTutorial = hiddenDuringTutorial;
        object->SetActive(true);
        scene.StartUp();
    }

    // Solves the level now being played as if the player had found the front view.
    void FinishLevel() {
        // An ASSERT in a helper leaves only the helper, so the calling test goes on after a
        // failure here and may report further ones.
        ASSERT_TRUE(scene.run.StepUntil([&] { return scene.rotate->RotationEnabled(); }, 300));
        // Read before the rotation is set, so the wait is for this level's finish and not an
        // earlier one: with two levels already finished it waits for a count of 3.
        const int finished = scene.finishedCount;
        scene.rotate->SetRotation({0, 0, 0});
        ASSERT_TRUE(scene.StepUntilFinished(finished + 1));
        ASSERT_TRUE(scene.run.StepUntil([&] { return Visible(scene.ui->winPanel); }, 200));
    }

    void Continue() {
        Tap(scene.run, *win->continueButton->gameObject());
        scene.run.StepUntil([&] { return Hidden(scene.ui->winPanel); }, 200);
        // Hidden says only that the win panel has gone. The further 60 frames give whatever comes
        // next the time for its own 40-frame fade.
        scene.run.Step(60);
    }
};

} // namespace

TEST_F(Screens, AFadeTakesTwoThirdsOfASecondWhateverTheFrameTimeAndFinishesOnItsLandingFrame) {
    for (const float frameSeconds : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        SCOPED_TRACE(frameSeconds);
        scene.run.frameSeconds = frameSeconds;
        CanvasGroupAnimation& panel = *scene.ui->gamePanel;
        // The previous pass left the panel at 1, so it is put back to 0 for each frame time.
        panel.Group().alpha = 0;
        std::vector<float> landings;
        float elapsed = 0;
        scene.ui->ShowPanel(panel, {[&] { landings.push_back(panel.Group().alpha); }});
        while (panel.Group().alpha < 1 && elapsed < 2) {
            scene.run.Step();
            elapsed += frameSeconds;
        }
        // A rate of 1.5 a second covers 0 to 1 in 0.667 s: 20 frames of 1/30 s, 40 of 1/60 s or 96
        // of 1/144 s. The tolerance of one frame allows for rounding in the added-up times.
        EXPECT_NEAR(elapsed, 1 / 1.5f, frameSeconds);
        // The extra frames would add a second entry to landings if the callback ran again.
        scene.run.Step(10);
        EXPECT_EQ(landings, std::vector<float>{1}) << "once, on the frame it reached 1";
    }
}

TEST_F(Screens, TheHudShowsOnEnteringHidesOnATapAndComesBackAfterTheDelay) {
    game->EnterGame(OutcomeKind::Gallery);
    scene.run.Step(50);
    EXPECT_EQ(game->hudGroup->Group().alpha, 1) << "visible before any touch";

    // Goes through EventSystem rather than OnPanelPressed, so the way from a press on the screen
    // to its handler is tested too.
    EventSystem::Press({540, 960});
    EventSystem::Release({540, 960});
    scene.run.Step(50);
    EXPECT_EQ(game->hudGroup->Group().alpha, 0) << "a tap hides it";
    EXPECT_TRUE(game->hudGroup->Group().interactable) << "fading the HUD never cuts its input";

    // The delay of 2 s is 120 frames from the tap. 50 of them have gone by, so 70 more reach its
    // end with the HUD still at 0, and the 60 after that have room for the fade.
    const int hiddenFrames = 60 * 2 - 50;
    scene.run.Step(hiddenFrames);
    EXPECT_EQ(game->hudGroup->Group().alpha, 0) << "still within hudShowDelay";
    scene.run.Step(60);
    EXPECT_EQ(game->hudGroup->Group().alpha, 1) << "back a little after the delay";
}

TEST_F(Screens, TheHomeButtonLeadsBackByWhereTheLevelStarted) {
    struct Case {
        OutcomeKind outcome;
        Ref<CanvasGroupAnimation> destination;
    };
    // A null destination marks the case in which the home button must lead nowhere.
    const Case cases[] = {{OutcomeKind::Gallery, scene.ui->galleryPanel},
                          {OutcomeKind::PuzzleSet, scene.ui->puzzlePanel},
                          {OutcomeKind::Tutorial, nullptr}};
    for (const Case& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.outcome));
        scene.ui->ShowPanel(*scene.ui->gamePanel);
        game->EnterGame(item.outcome);
        scene.run.Step(60);
        Tap(scene.run, *game->homeButton->gameObject());
        // 90 frames have room for the game panel's fade out and the destination's fade in, one
        // after the other at 40 each.
        scene.run.Step(90);
        if (item.destination) {
            EXPECT_TRUE(Hidden(scene.ui->gamePanel));
            EXPECT_TRUE(Visible(item.destination));
            EXPECT_FALSE(game->inGame);
            scene.ui->HidePanel(*item.destination);
        } else {
            EXPECT_TRUE(Visible(scene.ui->gamePanel)) << "a tutorial level goes on";
            EXPECT_TRUE(game->inGame);
        }
        scene.run.Step(60);
    }
}

TEST_F(Screens, AFinishedPictureHandsOverToTheWinScreenAndHidesTheHintOffer) {
    scene.StartLevel(0);
    scene.ui->ShowPanel(*scene.ui->gamePanel);
    game->EnterGame(OutcomeKind::Gallery);
    // The offer is put on view by hand, alpha and input both, so there is something to hide
    // without an ad or the wait for hintDelay.
    game->hintOffer->Group().alpha = 1;
    game::UIController::SetPanelInput(game->hintOffer->Group(), true);
    FinishLevel();
    EXPECT_TRUE(Hidden(scene.ui->gamePanel));
    EXPECT_EQ(game->hudGroup->Group().alpha, 0);
    EXPECT_EQ(game->hintOffer->Group().alpha, 0);
    EXPECT_FALSE(game->hintOffer->Group().blocksRaycasts);
    EXPECT_FALSE(scene.builder->PlacedObjects().empty()) << "the picture stays on view behind the win screen";
}

TEST_F(Screens, ContinueLeadsByOutcomeToExactlyOneDestination) {
    struct Case {
        OutcomeKind outcome;
        Ref<CanvasGroupAnimation> destination;
    };
    const Case cases[] = {{OutcomeKind::Gallery, scene.ui->galleryPanel},
                          {OutcomeKind::PuzzleSet, scene.ui->puzzlePanel}};
    for (const Case& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.outcome));
        scene.rotate->PrepareForPicture(item.outcome, nullptr, {});
        scene.ui->ShowPanel(*scene.ui->winPanel);
        scene.run.Step(60);
        int clicks = 0;
        const ListenerId counting = win->continueButton->onClick.AddListener([&] { ++clicks; });
        Tap(scene.run, *win->continueButton->gameObject());
        // The panel has to stop taking input when its fade starts. If it did so only at the end,
        // this tap would count as a second click.
        Tap(scene.run, *win->continueButton->gameObject());
        scene.run.Step(120);
        EXPECT_TRUE(Hidden(scene.ui->winPanel));
        EXPECT_TRUE(Visible(item.destination));
        EXPECT_EQ(clicks, 1) << "the second tap met a panel that no longer takes input";
        // The listener holds a reference to clicks, which lives for one pass of the loop, so it
        // must be removed before the pass ends.
        win->continueButton->onClick.RemoveListener(counting);
        scene.ui->HidePanel(*item.destination);
        scene.run.Step(60);
    }
}

TEST_F(Screens, TheTutorialPlaysItsPicturesThroughTheWinScreenAndThenOpensTheGallery) {
    tutorial->PlayNext();
    EXPECT_FALSE(hiddenDuringTutorial->activeSelf());
    EXPECT_FALSE(KeyValueStore::HasKey("pc_Picture0Complete")) << "the first picture is recorded only later";
    for (int picture = 0; picture < 3; ++picture) {
        SCOPED_TRACE(picture);
        // The two outcomes differ during a tutorial: the win screen's decides where continue
        // leads, the game screen's where home leads.
        EXPECT_EQ(win->outcome(), OutcomeKind::Tutorial);
        EXPECT_EQ(game->outcome, OutcomeKind::Gallery) << "home leads to the gallery";
        FinishLevel();
        Continue();
        // For picture 0 the key is pc_Picture0Complete. The default of 0 makes a key that was not
        // written fail the comparison.
        EXPECT_EQ(KeyValueStore::GetInt("pc_Picture" + std::to_string(picture) + "Complete", 0), 1);
    }
    EXPECT_TRUE(hiddenDuringTutorial->activeSelf());
    EXPECT_TRUE(Visible(scene.ui->galleryPanel));
    EXPECT_TRUE(scene.builder->PlacedObjects().empty()) << "the gallery cleared the last picture";
}

TEST_F(Screens, AnEmptyTutorialOpensTheGalleryAtOnce) {
    tutorialPictures->pictures.clear();
    tutorial->pictureCount = 0;
    int ended = 0;
    // Added before PlayNext, since without pictures the end may come within that call.
    tutorial->Ended().AddListener([&] { ++ended; });
    tutorial->PlayNext();
    scene.run.Step(60);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(hiddenDuringTutorial->activeSelf());
    EXPECT_TRUE(Visible(scene.ui->galleryPanel));
    EXPECT_FALSE(KeyValueStore::HasKey("pc_Picture0Complete"));
}

TEST_F(Screens, ALevelWhosePictureIsRefusedTellsThePlayerAndGoesBack) {
    scene.ui->ShowPanel(*scene.ui->galleryPanel);
    scene.run.Step(60);
    // The build of picture 7 starts before the gallery fades, and the callbacks then show the game
    // panel and enter the level. The refusal therefore has to lead back out of a start that is
    // already under way.
    scene.buildRunner->StartRoutine(scene.builder->BuildPicture(*scene.database, 7, false, 0, 0));
    scene.ui->HidePanel(*scene.ui->galleryPanel, {[this] { scene.ui->ShowPanel(*scene.ui->gamePanel); },
                                                  [this] { game->EnterGame(OutcomeKind::Gallery); }});
    scene.rotate->PrepareForPicture(OutcomeKind::Gallery, nullptr, {});
    scene.run.Step(120);
    EXPECT_TRUE(Visible(scene.ui->galleryPanel));
    EXPECT_TRUE(Hidden(scene.ui->gamePanel));
    EXPECT_FALSE(game->inGame);
    EXPECT_EQ(noticeText->text, "No such picture");
    EXPECT_EQ(game->notice->panel->Group().alpha, 1);
    // The notice still stands after the 120 frames above and must be gone after 240 more, so it
    // ends within 6 s of the start of the build.
    scene.run.Step(4 * 60);
    EXPECT_EQ(game->notice->panel->Group().alpha, 0) << "the notice goes after a few seconds";
}

// A notice is about the screen it shows over: a player who goes on at once does not carry it to the next.
// One about the game as a whole stays.
TEST_F(Screens, ANoticeGoesWithTheScreenItWasShownOver) {
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"continue from the win screen", [this] { Tap(scene.run, *win->continueButton->gameObject()); }},
        {"a screen shown over it", [this] { scene.ui->ShowPanel(*scene.ui->ratePanel); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        scene.rotate->PrepareForPicture(OutcomeKind::Gallery, nullptr, {});
        scene.ui->ShowPanel(*scene.ui->winPanel);
        scene.run.Step(60);
        game->notice->Show("Screenshot saved");
        scene.run.Step(60);
        // Without this, the 0 checked after the change could also come from a notice that never
        // showed.
        ASSERT_EQ(game->notice->panel->Group().alpha, 1);
        c.make();
        scene.run.Step(60);
        EXPECT_EQ(game->notice->panel->Group().alpha, 0);
        game->notice->ShowOverScreens("The browser has no room to save the game");
        scene.run.Step(60);
        c.make();
        scene.run.Step(60);
        EXPECT_EQ(game->notice->panel->Group().alpha, 1) << "a message about the game stays";
        // The cases open different panels, so all three are hidden to give the next case the same
        // start.
        scene.ui->HidePanel(*scene.ui->galleryPanel);
        scene.ui->HidePanel(*scene.ui->ratePanel);
        scene.ui->HidePanel(*scene.ui->winPanel);
        scene.run.Step(60);
    }
}

TEST_F(Screens, TheBackKeyDoesWhatTheVisibleScreensHomeButtonDoes) {
    auto* back = GameObject::Create("Back")->AddComponent<game::BackNavigation>();
    // While both panels are visible, the win screen's entry, which has no button, keeps the key
    // from reaching the game's home button.
    back->screens = {{scene.ui->winPanel, nullptr}, {scene.ui->gamePanel, game->homeButton}};
    scene.ui->ShowPanel(*scene.ui->gamePanel);
    game->EnterGame(OutcomeKind::Gallery);
    scene.run.Step(60);

    scene.ui->ShowPanel(*scene.ui->winPanel);
    scene.run.Step(60);
    Input::PressKey(Key::Back);
    scene.run.Step(60);
    EXPECT_TRUE(Visible(scene.ui->winPanel)) << "the win screen has no home button";
    EXPECT_TRUE(game->inGame);

    scene.ui->HidePanel(*scene.ui->winPanel);
    scene.run.Step(60);
    Input::PressKey(Key::Back);
    scene.run.Step(90);
    EXPECT_FALSE(game->inGame);
    EXPECT_TRUE(Visible(scene.ui->galleryPanel));
    // The gallery has no entry in screens, so there is no button for the key to press.
    Input::PressKey(Key::Back);
    scene.run.Step(60);
    EXPECT_TRUE(Visible(scene.ui->galleryPanel)) << "nothing on a screen without a home button";
}
