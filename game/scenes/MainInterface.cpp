#include "game/scenes/MainInterface.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Rate.h"
#include "game/gameplay/InputPanel.h"
#include "game/panels/Notice.h"
#include "game/panels/UIController.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/GalleryInterface.h"
#include "game/scenes/SettingsInterface.h"
#include "game/settings/SceneSettings.h"
#include "game/share/NativeShare.h"
#include "game/share/ScreenShot.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/BackNavigation.h"
#include "game/ui/GameScreen.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

engine::Text* LeftLabel(const InterfaceKit& kit, const std::string& name, Transform* parent,
                        const Place& place, const std::string& text, float fontSize, engine::Color color) {
    engine::Text* label = kit.Label(name, parent, place, text, fontSize, color);
    label->alignment = engine::TextAlignment::Left;
    return label;
}

// A round accent badge with a white icon, marking what a card is about.
void AddBadge(const InterfaceKit& kit, Transform* parent, const Place& place, const engine::SpriteRef& icon) {
    GameObject* badge = kit.Element("Badge", parent, place);
    kit.Fill(badge, Theme::Accent)->sprite = kit.circle;
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    kit.Icon("Icon", badge->transform(), {Centre, {}, place.size * 0.55f}, icon, Theme::Card);
}

// A pill beside the home button, never over it: the HUD fades out when the offer comes, but its buttons keep
// their input. The whole pill is the hint button.
void AddHintOffer(GameScreen& screen, Transform* area, const InterfaceKit& kit) {
    screen.hintOffer = kit.Group("HintOffer", area, {TopRight, {-48, -48}, {690, 150}}, 0);
    UIController::SetPanelInput(screen.hintOffer->Group(), false);
    GameObject* face = kit.Stretched("Hint", screen.hintOffer->transform());
    kit.Card(face, Theme::Card)->sprite = kit.button;
    screen.hintButton = face->AddComponent<engine::Button>();
    Transform* pill = face->transform();
    AddBadge(kit, pill, {{0, 0.5f}, {22, 0}, {106, 106}}, kit.hint);
    LeftLabel(kit, "Title", pill, {{0, 0.5f}, {150, 24}, {430, 66}}, "Need a hint?", 52, Theme::Ink);
    LeftLabel(kit, "Message", pill, {{0, 0.5f}, {150, -32}, {430, 50}}, "Watch a short ad", 38,
              Theme::SoftInk);
    kit.Icon("Play", pill, {{1, 0.5f}, {-34, 0}, {56, 56}}, kit.play, Theme::Accent);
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
    AddHintOffer(*screen, hintArea->transform(), kit);
    screen->hintDelay = settings.hintDelay;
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

void AddRatePanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings,
                  CanvasGroupAnimation*& panel, engine::Button*& later) {
    panel = kit.Panel("RatePanel", canvas, 0);
    GameObject* card = AddDialogCard(panel, kit, 1000);
    kit.Label("Title", card->transform(), {Top, {0, -60}, {820, 120}}, "Enjoying Pixel Cloud?",
              Theme::HeadingSize, Theme::Ink);
    kit.Label("Message", card->transform(), {Top, {0, -190}, {820, 150}},
              "A few stars help other players find the game.", Theme::BodySize, Theme::SoftInk);
    for (int i = 0; i < 5; ++i) {
        kit.Icon("Star " + std::to_string(i + 1), card->transform(),
                 {Top, {static_cast<float>(i - 2) * 130, -420}, {104, 104}}, kit.star, Theme::Accent);
    }
    auto* rate = panel->gameObject()->AddComponent<Rate>();
    rate->storeUrl = settings.storeUrl;
    rate->rateButton = kit.TextButton("Rate", card->transform(), {Bottom, {0, 230}, {640, 160}},
                                      "Rate the game", ButtonStyle::Primary);
    later = kit.TextButton("Later", card->transform(), {Bottom, {0, 50}, {640, 150}}, "Later",
                           ButtonStyle::Secondary);
    rate->laterButton = later;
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

// The ad popups spring open from the wide, flat scale that AdsManager gives them and fade in; they fade
// away a little smaller, and the end of "Hide" deactivates them.
std::vector<engine::AnimationClip> PopupClips() {
    using engine::AnimationTrack;
    using engine::Easing;
    return {
        {"Show",
         {AnimationTrack::Scale("", std::nullopt, {1, 1, 1}, 0.35f, Easing::EaseOut),
          AnimationTrack::Alpha("", 0, 1, 0.2f, Easing::EaseOut)}},
        {"Hide",
         {AnimationTrack::Scale("", std::nullopt, {0.9f, 0.9f, 1}, 0.2f, Easing::EaseIn),
          AnimationTrack::Alpha("", std::nullopt, 0, 0.2f, Easing::EaseIn),
          AnimationTrack::Activation("", false, 0.2f)}},
    };
}

// A card in the middle of the screen over a shade. The popup is the card's size, so that the opening scale
// springs the card; the shade, far larger than any screen, covers it even while squashed.
engine::Animator* AddAdPopup(Transform* canvas, const InterfaceKit& kit, const std::string& name,
                             float height, const engine::SpriteRef& icon, const std::string& title,
                             const std::string& message) {
    constexpr float ShadeSide = 6000;
    GameObject* popup = kit.Element(name, canvas, {Centre, {}, {920, height}});
    popup->AddComponent<engine::CanvasGroup>()->alpha = 0;
    kit.Fill(kit.Element("Shade", popup->transform(), {Centre, {}, {ShadeSide, ShadeSide}}), Theme::Shade);
    GameObject* card = kit.Stretched("Card", popup->transform());
    kit.Card(card, Theme::Card);
    AddBadge(kit, card->transform(), {Top, {0, -56}, {150, 150}}, icon);
    kit.Label("Title", card->transform(), {Top, {0, -230}, {820, 110}}, title, Theme::HeadingSize,
              Theme::Ink);
    engine::Text* text = kit.Label("Message", card->transform(), {Top, {0, -350}, {800, 200}}, message,
                                   Theme::BodySize, Theme::SoftInk);
    text->verticalAlignment = engine::TextVerticalAlignment::Top;
    auto* animator = popup->AddComponent<engine::Animator>();
    animator->clips = PopupClips();
    popup->SetActive(false);
    return animator;
}

// The button sits on the popup itself, over the card's foot: AdsManager finds the pending panel's "Close"
// as a child of the panel.
engine::Button* AddPopupButton(engine::Animator& popup, const InterfaceKit& kit, float cardHeight,
                               const std::string& name, const std::string& text) {
    constexpr float Foot = 60;
    constexpr Vector2 Size{640, 160};
    return kit.TextButton(name, popup.transform(), {Centre, {0, Foot + Size.y / 2 - cardHeight / 2}, Size},
                          text, ButtonStyle::Primary);
}

void AddAdPanels(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings) {
    constexpr float PendingHeight = 800;
    constexpr float GrantedHeight = 720;
    auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ads->usePendingPanel = settings.usePendingPanel;
    ads->pendingPanel = AddAdPopup(canvas, kit, "PendingPanel", PendingHeight, kit.play, "No reward yet",
                                   "The reward comes once an ad has played to the end. If none played, try "
                                   "again in a moment.");
    AddPopupButton(*ads->pendingPanel, kit, PendingHeight, "Close", "Close");
    ads->useGrantedPanel = settings.useGrantedPanel;
    ads->grantedPanel = AddAdPopup(canvas, kit, "GrantedPanel", GrantedHeight, kit.star, "Reward earned!",
                                   "Thanks for watching.");
    engine::Button* done = AddPopupButton(*ads->grantedPanel, kit, GrantedHeight, "Done", "Great!");
    done->onClick.AddPersistentListener(*done, [granted = ads->grantedPanel] {
        if (granted) {
            granted->SetTrigger("Hide");
        }
    });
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
    const SettingsScreen settingsScreen = SettingsInterface::Build(canvas, kit, settings, *gallery.settings);
    engine::Button* rateLater = nullptr;
    AddRatePanel(canvas, kit, settings, screens.rate, rateLater);
    AddPrivacyPanel(canvas, kit, screens.privacy);
    AddAdPanels(canvas, kit, settings);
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
    back->screens = {{screens.privacy, nullptr},
                     {screens.rate, rateLater},
                     {settingsScreen.panel, settingsScreen.close},
                     {screens.win, nullptr},
                     {screens.puzzle, gallery.puzzleBack},
                     {screens.gallery, nullptr},
                     {screens.game, game.home}};
}

} // namespace game
