#include "game/scenes/MainInterface.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/InputPanel.h"
#include "game/panels/Notice.h"
#include "game/panels/UIController.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/GalleryInterface.h"
#include "game/settings/SceneSettings.h"
#include "game/share/NativeShare.h"
#include "game/share/ScreenShot.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/BackNavigation.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"

#include <algorithm>

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr Vector2 Top{0.5f, 1};
constexpr Vector2 Bottom{0.5f, 0};
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 TopLeft{0, 1};
constexpr Vector2 TopRight{1, 1};

struct Screens {
    CanvasGroupAnimation* game;
    CanvasGroupAnimation* win;
    CanvasGroupAnimation* gallery;
    CanvasGroupAnimation* puzzle;
    CanvasGroupAnimation* rate;
    CanvasGroupAnimation* privacy;
};

engine::RectTransform* Layout(GameObject* element) {
    return element->GetComponent<engine::RectTransform>();
}

void AddInputPanel(Transform* canvas, const InterfaceKit& kit) {
    GameObject* surface = kit.Stretched("InputPanel", canvas);
    surface->AddComponent<engine::Graphic>()->color = engine::Color::clear();
    surface->AddComponent<InputPanel>();
}

struct GameControls {
    engine::Button* home;
    GameObject* hintArea;
};

// The HUD fades with idleness; the hint offer sits in an area the tutorial hides, so tutorial pictures
// offer no paid hints.
GameControls AddGamePanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings,
                          CanvasGroupAnimation*& panel, Notice* notice) {
    panel = kit.Panel("GamePanel", canvas, 0);
    GameObject* object = GameObject::Create("GameScreen");
    auto* screen = object->AddComponent<GameScreen>();
    screen->hudShowDelay = settings.hudShowDelay;
    screen->hudGroup = kit.Group("Hud", panel->transform(), {Centre, {}, {1080, 1920}}, 0);
    Layout(screen->hudGroup->gameObject())->anchorMin = {0, 0};
    Layout(screen->hudGroup->gameObject())->anchorMax = {1, 1};
    Layout(screen->hudGroup->gameObject())->sizeDelta = {};
    Transform* hud = screen->hudGroup->transform();
    screen->homeButton = kit.IconButton("Home", hud, {TopLeft, {48, -48}, {150, 150}}, kit.home);
    kit.Label("Caption", hud, {Bottom, {0, 120}, {960, 150}}, "Turn the cloud to find its picture",
              Theme::BodySize, Theme::Ink);

    GameObject* hintArea = kit.Stretched("HintArea", panel->transform());
    screen->hintOffer = kit.Group("HintOffer", hintArea->transform(), {TopRight, {-48, -48}, {150, 150}}, 0);
    UIController::SetPanelInput(screen->hintOffer->Group(), false);
    screen->hintButton =
        kit.IconButton("Hint", screen->hintOffer->transform(), {Centre, {}, {150, 150}}, kit.hint);
    screen->notice = notice;
    return {screen->homeButton.get(), hintArea};
}

void AddWinPanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings, Notice* notice,
                 CanvasGroupAnimation*& panel) {
    panel = kit.Panel("WinPanel", canvas, 0);
    GameObject* card = kit.Element("Card", panel->transform(), {Bottom, {0, 60}, {960, 560}});
    kit.Card(card, Theme::Card);
    kit.Label("Title", card->transform(), {Top, {0, -50}, {860, 120}}, "Well done!", Theme::TitleSize,
              Theme::Ink);
    kit.Label("Message", card->transform(), {Top, {0, -180}, {860, 100}}, "The picture is complete.",
              Theme::BodySize, Theme::SoftInk);
    auto* screen = GameObject::Create("WinScreen")->AddComponent<WinScreen>();
    screen->continueButton = kit.TextButton("Continue", card->transform(), {Bottom, {0, 60}, {640, 170}},
                                            "Continue", ButtonStyle::Primary);
    engine::Button* share =
        kit.IconButton("Share", card->transform(), {TopRight, {-40, -40}, {130, 130}}, kit.share);
    auto* sharing = GameObject::Create("NativeShare")->AddComponent<NativeShare>();
    sharing->messageSuffix = settings.shareMessageSuffix;
    sharing->notice = notice;
    share->onClick.AddPersistentListener(*sharing, [sharing] { sharing->Share(); });
}

GameObject* AddDialogCard(CanvasGroupAnimation* panel, const InterfaceKit& kit, float height) {
    kit.Fill(panel->gameObject(), Theme::Shade);
    GameObject* card = kit.Element("Card", panel->transform(), {Centre, {}, {920, height}});
    kit.Card(card, Theme::Card);
    return card;
}

// Until the rate prompt has its own behaviour, both answers close it.
void AddRatePanel(Transform* canvas, const InterfaceKit& kit, CanvasGroupAnimation*& panel,
                  engine::Button*& later) {
    panel = kit.Panel("RatePanel", canvas, 0);
    GameObject* card = AddDialogCard(panel, kit, 860);
    kit.Label("Title", card->transform(), {Top, {0, -60}, {820, 120}}, "Enjoying Pixel Cloud?",
              Theme::HeadingSize, Theme::Ink);
    kit.Label("Message", card->transform(), {Top, {0, -200}, {820, 150}},
              "A few stars help other players find the game.", Theme::BodySize, Theme::SoftInk);
    engine::Button* rate = kit.TextButton("Rate", card->transform(), {Bottom, {0, 230}, {640, 160}},
                                          "Rate the game", ButtonStyle::Primary);
    later = kit.TextButton("Later", card->transform(), {Bottom, {0, 50}, {640, 150}}, "Later",
                           ButtonStyle::Secondary);
    for (engine::Button* button : {rate, later}) {
        button->onClick.AddPersistentListener(*button, [] {
            UIController& ui = UIController::Instance();
            ui.HidePanel(*ui.ratePanel);
        });
    }
}

void AddPrivacyPanel(Transform* canvas, const InterfaceKit& kit, CanvasGroupAnimation*& panel) {
    panel = kit.Panel("PrivacyPanel", canvas, 1);
    GameObject* card = AddDialogCard(panel, kit, 1180);
    kit.Label("Title", card->transform(), {Top, {0, -60}, {820, 120}}, "Welcome to Pixel Cloud",
              Theme::HeadingSize, Theme::Ink);
    engine::Text* message = kit.Label("Message", card->transform(), {Top, {0, -200}, {800, 480}},
                                      "Pictures hide in clouds of squares: turn a cloud until it shows its "
                                      "picture.\n\nThe game shows ads and counts how it is played, as its "
                                      "privacy policy explains. Accept to start.",
                                      Theme::BodySize, Theme::SoftInk);
    message->verticalAlignment = engine::TextVerticalAlignment::Top;
    auto* consent = panel->gameObject()->AddComponent<StartPrivacyPolicy>();
    consent->policyButton = kit.TextButton("Policy", card->transform(), {Bottom, {0, 240}, {640, 150}},
                                           "Privacy policy", ButtonStyle::Secondary);
    consent->acceptButton = kit.TextButton("Accept", card->transform(), {Bottom, {0, 60}, {640, 160}},
                                           "Accept", ButtonStyle::Primary);
}

Notice* AddNotice(Transform* canvas, const InterfaceKit& kit) {
    CanvasGroupAnimation* panel = kit.Group("Notice", canvas, {Bottom, {0, 300}, {940, 150}}, 0);
    UIController::SetPanelInput(panel->Group(), false);
    engine::Image* back = kit.Card(panel->gameObject(), Theme::Ink);
    back->raycastTarget = false;
    auto* notice = panel->gameObject()->AddComponent<Notice>();
    notice->panel = panel;
    notice->label =
        kit.Label("Text", panel->transform(), {Centre, {}, {880, 120}}, "", Theme::BodySize, Theme::Card);
    return notice;
}

} // namespace

void MainInterface::Build(const SceneSettings& settings, const InterfaceKit& kit, const GalleryLayout& layout,
                          const PictureDataBase& galleryPictures, const PictureDataBase& puzzlePictures) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::RectTransform>();
    Transform* canvas = canvasObject->transform();

    // The notice is made first so that the game screen can hold it; it is moved to the front last.
    Notice* notice = AddNotice(canvas, kit);
    AddInputPanel(canvas, kit);
    Screens screens{};
    const GameControls game = AddGamePanel(canvas, kit, settings, screens.game, notice);
    AddWinPanel(canvas, kit, settings, notice, screens.win);
    const GalleryScreens gallery =
        GalleryInterface::Build(canvas, kit, layout, galleryPictures, puzzlePictures);
    screens.gallery = gallery.gallery;
    screens.puzzle = gallery.puzzle;
    engine::Button* rateLater = nullptr;
    AddRatePanel(canvas, kit, screens.rate, rateLater);
    AddPrivacyPanel(canvas, kit, screens.privacy);
    notice->transform()->SetParent(nullptr, false);
    notice->transform()->SetParent(canvas, false);

    auto* ui = GameObject::Create("UIController")->AddComponent<UIController>();
    ui->galleryPanel = screens.gallery;
    ui->privacyPanel = screens.privacy;
    ui->gamePanel = screens.game;
    ui->winPanel = screens.win;
    ui->puzzlePanel = screens.puzzle;
    ui->ratePanel = screens.rate;
    ui->fadeSpeed = settings.fadeSpeed;

    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    tutorial->hiddenDuringTutorial = game.hintArea;
    tutorial->clusterChance = settings.tutorialClusterChance;
    tutorial->clusterChanceStep = settings.tutorialClusterChanceStep;

    GameObject::Create("ScreenShot")->AddComponent<ScreenShot>();
    auto* back = GameObject::Create("BackNavigation")->AddComponent<BackNavigation>();
    back->screens = {{screens.privacy, nullptr}, {screens.rate, rateLater},
                     {screens.win, nullptr},     {screens.puzzle, gallery.puzzleBack},
                     {screens.gallery, nullptr}, {screens.game, game.home}};
}

} // namespace game
