/*
 * Builds the main scene's interface on one canvas and wires it together. The helpers each add a
 * panel, a popup or a part of one, put most controllers on objects of their own, and hand back the
 * few pointers needed later. Build calls them in drawing order, as a later child of the canvas is
 * drawn over an earlier one. At the end it gives the collected panels and buttons to UIController
 * and BackNavigation.
 */
#include "game/scenes/MainInterface.h"

#include "engine/rendering/Camera.h"
#include "engine/ui/Animator.h"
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
#include "game/settings/LocalizationKeys.h"
#include "game/settings/SceneSettingsTable.h"
#include "game/share/NativeShare.h"
#include "game/share/ScreenShot.h"
#include "game/startup/ProgressSetAsideNotice.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/BackNavigation.h"
#include "game/ui/DragHint.h"
#include "game/ui/GameScreen.h"
#include "game/ui/PictureFraming.h"
#include "game/ui/Tutorial.h"
#include "game/ui/WinScreen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace Keys = LocalizationKeys;

using Anchor::Bottom;
using Anchor::Centre;
using Anchor::Left;
using Anchor::Right;
using Anchor::Top;
using Anchor::TopLeft;
using Anchor::TopRight;

// Shared by the win card and the notice: the notice starts at 60 + 560 + 24 = 644 units, 24 above
// the card's top, and footSpace lifts both alike.
constexpr float WinCardBottom = 60;
constexpr float WinCardHeight = 560;

// Gathers the panels as they are made; each has to be filled before Build hands them on at its
// end.
struct Screens {
    CanvasGroupAnimation* game;
    CanvasGroupAnimation* win;
    CanvasGroupAnimation* gallery;
    CanvasGroupAnimation* puzzle;
    CanvasGroupAnimation* rate;
    CanvasGroupAnimation* privacy;
};

void AddInputPanel(Transform* canvas, const InterfaceKit& kit) {
    GameObject* surface = kit.Stretched("InputPanel", canvas);
    // A graphic in a clear colour gives touches something to hit over the whole canvas without
    // drawing anything.
    surface->AddComponent<engine::Graphic>()->color = engine::Color::clear();
    surface->AddComponent<InputPanel>();
}

// A round accent badge with a white icon, marking what a card is about.
void AddBadge(const InterfaceKit& kit, Transform* parent, const Place& place, const engine::SpriteRef& icon) {
    GameObject* badge = kit.Element("Badge", parent, place);
    kit.Fill(badge, Theme::Accent)->sprite = kit.circle;
    // Fill leaves this open to touches, while Icon turns its own off; with both out of the way a
    // tap on the badge goes to what is behind it, such as the hint pill.
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    kit.Icon("Icon", badge->transform(), {Centre, {}, place.size * 0.55f}, icon, Theme::Card);
}

// A pill beside the home button, never over it: the HUD fades out when the offer comes, but its buttons keep
// their input. The whole pill is the hint button.
void AddHintOffer(GameScreen& screen, Transform* area, const InterfaceKit& kit) {
    // On a canvas 1080 wide the pill runs from 342 to 1032 and the home button from 48 to 198, so
    // 144 units stay free between them.
    screen.hintOffer = kit.Group("HintOffer", area, {TopRight, {-48, -48}, {690, 150}}, 0);
    // Group does not touch input, so without this the invisible pill could be tapped.
    UIController::SetPanelInput(screen.hintOffer->Group(), false);
    GameObject* face = kit.Stretched("Hint", screen.hintOffer->transform());
    kit.Card(face, Theme::Card)->sprite = kit.button;
    screen.hintButton = face->AddComponent<engine::Button>();
    Transform* pill = face->transform();
    AddBadge(kit, pill, {Left, {22, 0}, {106, 106}}, kit.hint);
    // Both lines off the pill's top and its lip.
    kit.LeftLabel("Title", pill, {Left, {150, 30}, {430, 62}}, Keys::HintTitle, 52, Theme::Ink);
    kit.LeftLabel("Message", pill, {Left, {150, -24}, {430, 46}}, Keys::HintMessage, 38, Theme::SoftInk);
    kit.Icon("Play", pill, {Right, {-34, 0}, {56, 56}}, kit.play, Theme::Accent);
}

// Under the row of the home button and the hint offer, clear of both.
void AddLevelTitle(GameScreen& screen, Transform* hud, const InterfaceKit& kit,
                   std::vector<DatabaseTitles> titles) {
    auto* title = GameObject::Create("LevelTitle")->AddComponent<LevelTitle>();
    title->label = kit.Label("Title", hud, {Top, {0, -230}, {900, 100}}, "", Theme::HeadingSize, Theme::Ink);
    title->databases = std::move(titles);
    screen.title = title;
}

// Over the cloud, a little below its middle: the hand's fingertip presses where the finger dragging it
// would, with the touch mark under it.
void AddDragHint(Transform* panel, const InterfaceKit& kit) {
    constexpr float HandSide = 224;
    // The fingertip's texel, counted from the hand sprite's top left corner in sixteenths.
    constexpr Vector2 Fingertip{5.5f / 16, 0.5f / 16};
    // The view and the finger have no size: each is a point that carries its children, so moving
    // the finger moves the hand and the touch mark together.
    GameObject* view = kit.Element("DragHint", panel, {Centre, {0, -80}, {0, 0}});
    auto* group = view->AddComponent<engine::CanvasGroup>();
    GameObject* finger = kit.Element("Finger", view->transform(), {Centre, {}, {0, 0}});
    // Made before the hand so that it is drawn under it.
    GameObject* touch = kit.Icon("Touch", finger->transform(), {Centre, {}, {90, 90}}, kit.circle,
                                 {Theme::Card.r, Theme::Card.g, Theme::Card.b, 0.7f})
                            ->gameObject();
    // Shifts the picture so that its fingertip, not its middle, lies on the finger's point: 224 *
    // (0.5 - 5.5 / 16) = 35 to the right and 224 * (0.5 / 16 - 0.5) = -105, which is down.
    kit.Icon("Hand", finger->transform(),
             {Centre, HandSide * Vector2{0.5f - Fingertip.x, Fingertip.y - 0.5f}, {HandSide, HandSide}},
             kit.hand, Theme::Card);
    auto* hint = GameObject::Create("DragHint controller")->AddComponent<DragHint>();
    hint->view = view;
    hint->group = group;
    hint->finger = Layout(finger);
    hint->touch = touch;
}

// The HUD fades with idleness; the hint offer sits over it. Returns the home button.
engine::Button* AddGamePanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings,
                             CanvasGroupAnimation*& panel, Notice* notice,
                             std::vector<DatabaseTitles> titles) {
    panel = kit.Panel("GamePanel", canvas, 0);
    GameObject* object = GameObject::Create("GameScreen");
    auto* screen = object->AddComponent<GameScreen>();
    ApplySceneSettings(settings, *screen);
    screen->hudGroup = kit.Group("Hud", panel->transform(), {Centre, {}, {1080, 1920}}, 0);
    // These three lines turn the fixed 1080 x 1920 place into one that follows the panel on any
    // screen shape. The size must go to zero along with the anchors: left as it was, it would be
    // added to the panel's own size.
    Layout(screen->hudGroup->gameObject())->anchorMin = {0, 0};
    Layout(screen->hudGroup->gameObject())->anchorMax = {1, 1};
    Layout(screen->hudGroup->gameObject())->sizeDelta = {};
    Transform* hud = screen->hudGroup->transform();
    screen->homeButton = kit.IconButton("Home", hud, {TopLeft, {48, -48}, {150, 150}}, kit.home);
    kit.LocalizedLabel("Caption", hud, {Bottom, {0, 120 + kit.footSpace}, {960, 150}}, Keys::GameCaption,
                       Theme::BodySize, Theme::Ink);
    AddLevelTitle(*screen, hud, kit, std::move(titles));

    AddDragHint(panel->transform(), kit);
    // A child of the panel and not of the HUD, so it does not fade with it; made last, so it is
    // drawn over the HUD and the drag hint.
    AddHintOffer(*screen, panel->transform(), kit);
    screen->notice = notice;
    return screen->homeButton.get();
}

// Returns the share button, which the tutorial hides: its win screens lead straight on to the next picture.
GameObject* AddWinPanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings,
                        Notice* notice, CanvasGroupAnimation*& panel) {
    panel = kit.Panel("WinPanel", canvas, 0);
    GameObject* card = kit.Element("Card", panel->transform(),
                                   {Bottom, {0, WinCardBottom + kit.footSpace}, {960, WinCardHeight}});
    kit.Card(card, Theme::Card);
    // Clear of the share button in the corner.
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -50}, {600, 120}}, Keys::WinTitle,
                       Theme::TitleSize, Theme::Ink);
    kit.LocalizedLabel("Message", card->transform(), {Top, {0, -180}, {860, 100}}, Keys::WinMessage,
                       Theme::BodySize, Theme::SoftInk);
    auto* screen = GameObject::Create("WinScreen")->AddComponent<WinScreen>();
    screen->continueButton = kit.LocalizedButton("Continue", card->transform(), {Bottom, {0, 60}, {640, 170}},
                                                 Keys::WinContinue, ButtonStyle::Primary);
    engine::Button* share =
        kit.IconButton("Share", card->transform(), {TopRight, {-40, -40}, {130, 130}}, kit.share);
    auto* sharing = GameObject::Create("NativeShare")->AddComponent<NativeShare>();
    ApplySceneSettings(settings, *sharing);
    sharing->notice = notice;
    share->onClick.AddPersistentListener(*sharing, [sharing] { sharing->Share(); });
    auto* framing = GameObject::Create("PictureFraming")->AddComponent<PictureFraming>();
    // Read once, so the scene's main camera has to exist before Build runs.
    framing->camera = engine::Camera::main();
    framing->winPanel = panel;
    framing->winCard = Layout(card);
    framing->notice = Layout(notice->gameObject());
    return share->gameObject();
}

// The shade goes on the panel's own object, so it covers the whole panel, fades with it and keeps
// touches from what lies beneath.
GameObject* AddDialogCard(CanvasGroupAnimation* panel, const InterfaceKit& kit, float height) {
    kit.Fill(panel->gameObject(), Theme::Shade);
    GameObject* card = kit.Element("Card", panel->transform(), {Centre, {}, {920, height}});
    kit.Card(card, Theme::Card);
    return card;
}

// The panel and the Later button go out through the reference parameters; Later is needed twice,
// by Rate and by the back key.
void AddRatePanel(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings,
                  CanvasGroupAnimation*& panel, engine::Button*& later) {
    panel = kit.Panel("RatePanel", canvas, 0);
    GameObject* card = AddDialogCard(panel, kit, 1000);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -60}, {820, 120}}, Keys::RateTitle,
                       Theme::HeadingSize, Theme::Ink);
    kit.LocalizedLabel("Message", card->transform(), {Top, {0, -190}, {820, 150}}, Keys::RateMessage,
                       Theme::BodySize, Theme::SoftInk);
    // The stars stand 130 apart around the middle: i - 2 puts their centres from -260 to 260, so
    // the row is 624 wide in a card of 920.
    for (int i = 0; i < 5; ++i) {
        kit.Icon("Star " + std::to_string(i + 1), card->transform(),
                 {Top, {static_cast<float>(i - 2) * 130, -420}, {104, 104}}, kit.star, Theme::Accent);
    }
    auto* rate = panel->gameObject()->AddComponent<Rate>();
    ApplySceneSettings(settings, *rate);
    rate->rateButton = kit.LocalizedButton("Rate", card->transform(), {Bottom, {0, 230}, {640, 160}},
                                           Keys::RateButton, ButtonStyle::Primary);
    later = kit.LocalizedButton("Later", card->transform(), {Bottom, {0, 50}, {640, 150}}, Keys::RateLater,
                                ButtonStyle::Secondary);
    rate->laterButton = later;
}

void AddPrivacyPanel(Transform* canvas, const InterfaceKit& kit, CanvasGroupAnimation*& panel) {
    // Visible and open to input from the start, where the game, win and rate panels begin at alpha
    // 0.
    panel = kit.Panel("PrivacyPanel", canvas, 1);
    GameObject* card = AddDialogCard(panel, kit, 1180);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -60}, {820, 120}}, Keys::PrivacyTitle,
                       Theme::HeadingSize, Theme::Ink);
    engine::Text* message = kit.LocalizedLabel("Message", card->transform(), {Top, {0, -200}, {800, 480}},
                                               Keys::PrivacyMessage, Theme::BodySize, Theme::SoftInk);
    // Keeps a short text right under the title instead of in the middle of its 480 units.
    message->verticalAlignment = engine::TextVerticalAlignment::Top;
    auto* consent = panel->gameObject()->AddComponent<StartPrivacyPolicy>();
    // Tall enough for its two lines in Russian.
    consent->policyButton = kit.LocalizedButton("Policy", card->transform(), {Bottom, {0, 245}, {640, 176}},
                                                Keys::PrivacyPolicy, ButtonStyle::Secondary);
    consent->acceptButton = kit.LocalizedButton("Accept", card->transform(), {Bottom, {0, 60}, {640, 160}},
                                                Keys::PrivacyAccept, ButtonStyle::Primary);
}

// The ad popups spring open from the wide, flat scale that AdsManager gives them and fade in; they fade
// away a little smaller, and the end of "Hide" deactivates them.
std::vector<engine::AnimationClip> PopupClips() {
    using engine::AnimationTrack;
    using engine::Easing;
    // A track without a start value begins at the current one, so hiding a popup that is still
    // opening does not make it jump. The deactivation comes at 0.2, when the scale and the fade
    // end; any earlier and it would cut them short. Neither clip activates the popup, so that has
    // to happen before "Show" can play.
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

// The button of an ad popup, which sits over the card's foot.
constexpr float PopupFoot = 60;
constexpr Vector2 PopupButton{640, 160};

// A card in the middle of the screen over a shade. The popup is the card's size, so that the opening scale
// springs the card; the shade, far larger than any screen, covers it even while squashed. The message takes
// the room between the title and the button.
engine::Animator* AddAdPopup(Transform* canvas, const InterfaceKit& kit, const std::string& name,
                             float height, const engine::SpriteRef& icon, const std::string& titleKey,
                             const std::string& messageKey) {
    constexpr float ShadeSide = 6000;
    constexpr float MessageTop = 350;
    constexpr float MessageGap = 30;
    GameObject* popup = kit.Element(name, canvas, {Centre, {}, {920, height}});
    popup->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // An element of its own and not a fill on the popup, which is only as large as the card; made
    // first, it lies behind the card.
    kit.Fill(kit.Element("Shade", popup->transform(), {Centre, {}, {ShadeSide, ShadeSide}}), Theme::Shade);
    GameObject* card = kit.Stretched("Card", popup->transform());
    kit.Card(card, Theme::Card);
    AddBadge(kit, card->transform(), {Top, {0, -56}, {150, 150}}, icon);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -230}, {820, 110}}, titleKey, Theme::HeadingSize,
                       Theme::Ink);
    // What is left between the title and the button: 860 - 350 - 30 - 160 - 60 = 260 for the
    // pending popup and 120 for the granted one. A card of 600 or less leaves the message no room.
    const float messageHeight = height - MessageTop - MessageGap - PopupButton.y - PopupFoot;
    engine::Text* text =
        kit.LocalizedLabel("Message", card->transform(), {Top, {0, -MessageTop}, {800, messageHeight}},
                           messageKey, Theme::BodySize, Theme::SoftInk);
    text->verticalAlignment = engine::TextVerticalAlignment::Top;
    auto* animator = popup->AddComponent<engine::Animator>();
    animator->clips = PopupClips();
    popup->SetActive(false);
    return animator;
}

// The button sits on the popup itself, over the card's foot: AdsManager finds the pending panel's "Close"
// as a child of the panel.
engine::Button* AddPopupButton(engine::Animator& popup, const InterfaceKit& kit, float cardHeight,
                               const std::string& name, const std::string& key) {
    // Places the button's middle from the popup's centre: for a card 860 high, 60 + 80 - 430 =
    // -290, so its lower edge is 60 above the card's foot. The height must be the one given to
    // AddAdPopup.
    return kit.LocalizedButton(name, popup.transform(),
                               {Centre, {0, PopupFoot + PopupButton.y / 2 - cardHeight / 2}, PopupButton},
                               key, ButtonStyle::Primary);
}

// The popups' buttons, for the back key.
struct AdPopups {
    BackNavigation::Popup pending;
    BackNavigation::Popup granted;
};

AdPopups AddAdPanels(Transform* canvas, const InterfaceKit& kit, const SceneSettings& settings) {
    constexpr float PendingHeight = 860;
    constexpr float GrantedHeight = 720;
    auto* ads = GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    ApplySceneSettings(settings, *ads);
    ads->pendingPanel = AddAdPopup(canvas, kit, "PendingPanel", PendingHeight, kit.play, Keys::AdPendingTitle,
                                   Keys::AdPendingMessage);
    engine::Button* close =
        AddPopupButton(*ads->pendingPanel, kit, PendingHeight, "Close", Keys::AdPendingClose);
    ads->grantedPanel = AddAdPopup(canvas, kit, "GrantedPanel", GrantedHeight, kit.star, Keys::AdGrantedTitle,
                                   Keys::AdGrantedMessage);
    engine::Button* done =
        AddPopupButton(*ads->grantedPanel, kit, GrantedHeight, "Done", Keys::AdGrantedDone);
    // Done only starts the "Hide" clip, which deactivates the popup at its end. The capture copies
    // the field now, so the panel must be assigned before this line, and it is tested again on
    // each click.
    done->onClick.AddPersistentListener(*done, [granted = ads->grantedPanel] {
        if (granted) {
            granted->SetTrigger("Hide");
        }
    });
    // Both members have the same type, so the order here has to follow AdPopups: swapped, it would
    // still compile.
    return {{ads->pendingPanel->gameObject(), close}, {ads->grantedPanel->gameObject(), done}};
}

Notice* AddNotice(Transform* canvas, const InterfaceKit& kit) {
    // Above the win card, so that the card's texts and buttons stay readable under it.
    CanvasGroupAnimation* panel = kit.Group(
        "Notice", canvas, {Bottom, {0, WinCardBottom + WinCardHeight + 24 + kit.footSpace}, {940, 150}}, 0);
    // Group leaves input alone; turned off here, the notice can lie over buttons without taking
    // their taps.
    UIController::SetPanelInput(panel->Group(), false);
    engine::Image* back = kit.Card(panel->gameObject(), Theme::Ink);
    back->raycastTarget = false;
    auto* notice = panel->gameObject()->AddComponent<Notice>();
    notice->panel = panel;
    notice->label =
        kit.Label("Text", panel->transform(), {Centre, {}, {880, 120}}, "", Theme::BodySize, Theme::Card);
    panel->gameObject()->AddComponent<ProgressSetAsideNotice>()->notice = notice;
    return notice;
}

} // namespace

// The kit's footSpace has to be set before this runs, since positions are worked out from it once,
// as the elements are made.
void MainInterface::Build(const SceneSettings& settings, const InterfaceKit& kit, const GalleryLayout& layout,
                          const PictureDataBase& galleryPictures, const PictureDataBase& puzzlePictures,
                          std::vector<DatabaseTitles> titles) {
    Transform* canvas = kit.Canvas();

    // The notice is made first so that the game screen can hold it; it is moved to the front last.
    Notice* notice = AddNotice(canvas, kit);
    // Made before the screens, so that they lie above it and their buttons get a touch before the
    // input surface does.
    AddInputPanel(canvas, kit);
    Screens screens{};
    engine::Button* home = AddGamePanel(canvas, kit, settings, screens.game, notice, std::move(titles));
    GameObject* share = AddWinPanel(canvas, kit, settings, notice, screens.win);
    const GalleryScreens gallery =
        GalleryInterface::Build(canvas, kit, layout, galleryPictures, puzzlePictures);
    screens.gallery = gallery.gallery;
    screens.puzzle = gallery.puzzle;
    gallery.import->notice = notice;
    // Uses the settings object from the gallery's result, so the gallery has to be built first.
    const SettingsScreen settingsScreen = SettingsInterface::Build(canvas, kit, settings, *gallery.settings);
    engine::Button* rateLater = nullptr;
    AddRatePanel(canvas, kit, settings, screens.rate, rateLater);
    // Made after the other screens so that its shade covers them; only the ad popups and the
    // notice come above it.
    AddPrivacyPanel(canvas, kit, screens.privacy);
    const AdPopups popups = AddAdPanels(canvas, kit, settings);
    // The notice is already a child of the canvas, so it is detached and then added again, which
    // puts it last and so in front of the panels. Passing false keeps its layout values relative
    // to the parent as they are.
    notice->transform()->SetParent(nullptr, false);
    notice->transform()->SetParent(canvas, false);

    auto* ui = GameObject::Create("UIController")->AddComponent<UIController>();
    ui->galleryPanel = screens.gallery;
    ui->privacyPanel = screens.privacy;
    ui->gamePanel = screens.game;
    ui->winPanel = screens.win;
    ui->puzzlePanel = screens.puzzle;
    ui->ratePanel = screens.rate;
    ApplySceneSettings(settings, *ui);
    ui->notice = notice;

    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    tutorial->hiddenDuringTutorial = share;
    ApplySceneSettings(settings, *tutorial);

    GameObject::Create("ScreenShot")->AddComponent<ScreenShot>();
    auto* back = GameObject::Create("BackNavigation")->AddComponent<BackNavigation>();
    // The granted popup was made after the pending one and lies over it; it is listed first.
    back->popups = {popups.granted, popups.pending};
    // Each row pairs a panel with the button that the back key is given for it; null stands where
    // the panel has no such button.
    back->screens = {{screens.privacy, nullptr},
                     {screens.rate, rateLater},
                     {settingsScreen.panel, settingsScreen.close},
                     {screens.win, nullptr},
                     {screens.puzzle, gallery.puzzleBack},
                     {gallery.deleteQuestion, gallery.deleteKeep},
                     {gallery.import->panel, gallery.importCancel},
                     {screens.gallery, nullptr},
                     {screens.game, home}};
}

} // namespace game
