// What the browser test reads of the running game, called from the page as Module.ccall(name, "string").
// Positions are in the canvas's CSS pixels from its top-left corner, as pointer events take them, and boxes
// are [left, top, width, height] in them; a drag is the one game::DragPlanner would make next, so the test
// moves a real mouse as the self-playing demo does.
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/platform/Addresses.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Color32.h"
#include "engine/runtime/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gallery/Cell.h"
#include "game/gallery/GroupsController.h"
#include "game/gallery/ImportScreen.h"
#include "game/gallery/MyPictureCell.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/gameplay/DragPlanner.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/panels/Notice.h"
#include "game/panels/UIController.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"
#include "game/share/NativeShare.h"
#include "game/startup/LumivaroLogoScript.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "game/ui/WinScreen.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace {

using engine::Vector2;
using nlohmann::json;

// Canvas CSS pixels per drawable pixel: above one on a high-density screen.
float CssScale() {
    const double cssWidth = EM_ASM_DOUBLE({ return Module.canvas.getBoundingClientRect().width; });
    return engine::Screen::width() > 0
               ? static_cast<float>(cssWidth) / static_cast<float>(engine::Screen::width())
               : 1;
}

json CssPoint(Vector2 screen) {
    const float scale = CssScale();
    return json::array({screen.x * scale, (static_cast<float>(engine::Screen::height()) - screen.y) * scale});
}

bool Shown(const engine::Ref<game::CanvasGroupAnimation>& panel) {
    return panel && panel->gameObject()->activeInHierarchy() && panel->Group().alpha == 1 &&
           panel->Group().interactable;
}

// Only a button that shows: a player cannot press one that does not.
json ButtonCentre(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject()->activeInHierarchy()
               ? CssPoint(engine::Canvas::ScreenCentreOf(*button->gameObject()))
               : json();
}

json CssBox(const engine::GameObject& element) {
    const engine::Canvas* canvas = engine::Canvas::Above(element);
    const auto* layout = element.GetComponent<engine::RectTransform>();
    if (!canvas || !layout) {
        return json();
    }
    const float toCss = canvas->scaleFactor() * CssScale();
    const engine::Rect area = layout->CanvasRect();
    const json topLeft = CssPoint({area.x * canvas->scaleFactor(), area.yMax() * canvas->scaleFactor()});
    return json::array({topLeft[0], topLeft[1], area.width * toCss, area.height * toCss});
}

json Rgb(const engine::Color& colour) {
    const engine::Color32 bytes = engine::Color32::FromColor(colour);
    return json::array({bytes.r, bytes.g, bytes.b});
}

// The splash's consent card and its Agree button while they show, and the logo once it has landed.
json SplashState(const game::LumivaroLogoScript& splash) {
    const engine::GameObject* consent = splash.consentObject.get();
    const bool consentShown = consent && consent->activeInHierarchy();
    const engine::Transform* card = consent ? consent->transform()->Find("Card") : nullptr;
    const bool logoShown = splash.logoObject && splash.logoObject->activeInHierarchy();
    const bool landed = logoShown && splash.frameImage && !splash.frameImage->gameObject()->activeSelf() &&
                        splash.logoAnimator && !splash.logoAnimator->playing();
    return {{"consentShown", consentShown},
            {"agreeButton",
             consentShown ? ButtonCentre(consent->GetComponentInChildren<engine::Button>()) : json()},
            {"consentCard", consentShown && card ? CssBox(*card->gameObject()) : json()},
            {"cardColour", Rgb(game::Theme::Card)},
            {"logoLanded", landed},
            {"logoBox", landed && splash.logoImage ? CssBox(*splash.logoImage->gameObject()) : json()},
            {"background", Rgb(engine::Camera::main()->backgroundColor)}};
}

// The first gallery cell a tap would play, shown or scrolled away; none when every cell is locked or done.
json OpenCell() {
    const auto* groups = engine::FindFirstObjectByType<game::GroupsController>();
    for (int index = 0; groups && groups->CellShowing(index); ++index) {
        const game::Cell& cell = *groups->CellShowing(index);
        if (cell.state() == game::CellState::Open && cell.gameObject()->activeInHierarchy()) {
            return CssPoint(engine::Canvas::ScreenCentreOf(*cell.gameObject()));
        }
    }
    return json();
}

// Whole CSS pixels, x right and y down, of the drag the planner makes next; (0, 0) when none is needed. The
// plan is made for the canvas's size in CSS pixels, as the browser reports a pointer's place in whole CSS
// pixels (Emscripten's mouse and touch events carry integers): on a high-density screen a plan in device
// pixels would ask for moves that no pointer can make. The sensitivity is in degrees per screen side, so
// either plan turns the cloud alike.
json NextDrag(const game::PictureRotate& rotate) {
    const float scale = CssScale();
    const Vector2 css{static_cast<float>(engine::Screen::width()) * scale,
                      static_cast<float>(engine::Screen::height()) * scale};
    const Vector2 drag = game::DragPlanner::NextDrag(rotate.transform()->rotation(),
                                                     rotate.targetAngles.front(), rotate.sensitivity, css);
    return json::array({drag.x, -drag.y});
}

// The "My pictures" section's Add button, the pictures kept (their cells in use) and the import's preview
// with its Keep button while it shows.
json MyPicturesState() {
    const auto* section = engine::FindFirstObjectByType<game::MyPicturesSection>();
    const auto* import = engine::FindFirstObjectByType<game::ImportScreen>();
    if (!section || !import) {
        return json();
    }
    const auto kept = std::count_if(section->cells.begin(), section->cells.end(), [](const auto& cell) {
        return cell && cell->gameObject()->activeSelf();
    });
    return {{"addButton", ButtonCentre(section->addButton)},
            {"kept", kept},
            {"previewShown", Shown(import->panel)},
            {"keepButton", ButtonCentre(import->keepButton)}};
}

// The text stays valid until the next call.
const char* Reply(const json& value) {
    static std::string text;
    text = value.dump();
    return text.c_str();
}

} // namespace

extern "C" {

// The screens and what a player would press on them, as JSON: the splash's while it shows, and the main
// scene's once it has loaded.
EMSCRIPTEN_KEEPALIVE const char* pixel_cloud_test_state() {
    json state{{"frame", engine::Time::frameCount()},
               {"scene", engine::SceneManager::GetActiveScene().name()}};
    if (const auto* splash = engine::FindFirstObjectByType<game::LumivaroLogoScript>()) {
        state["splash"] = SplashState(*splash);
    }
    if (!engine::FindFirstObjectByType<game::UIController>()) {
        state["loaded"] = false;
        return Reply(state);
    }
    game::UIController& ui = game::UIController::Instance();
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    state["loaded"] = true;
    state["privacyShown"] = Shown(ui.privacyPanel);
    state["acceptButton"] =
        ButtonCentre(ui.privacyPanel->gameObject()->GetComponent<game::StartPrivacyPolicy>()->acceptButton);
    state["rotationEnabled"] = rotate.RotationEnabled();
    state["nextDrag"] = rotate.RotationEnabled() && !rotate.targetAngles.empty() ? NextDrag(rotate) : json();
    state["angleToSolution"] = rotate.RotationEnabled() && !rotate.targetAngles.empty()
                                   ? json(rotate.AngleToNearestTarget())
                                   : json();
    state["winShown"] = Shown(ui.winPanel);
    state["continueButton"] = ButtonCentre(game::WinScreen::Instance().continueButton);
    // The win screen keeps no reference to its share button; the scene names it.
    const engine::Transform* share = ui.winPanel->transform()->Find("Card/Share");
    state["shareButton"] = share ? ButtonCentre(share->gameObject()->GetComponent<engine::Button>()) : json();
    const auto* sharing = engine::FindFirstObjectByType<game::NativeShare>();
    state["sharing"] = sharing && sharing->isSharing;
    state["galleryShown"] = Shown(ui.galleryPanel);
    state["openCell"] = OpenCell();
    state["myPictures"] = MyPicturesState();
    const game::Notice* notice = ui.notice.get();
    state["notice"] = notice && notice->panel && notice->label &&
                              notice->panel->gameObject()->activeInHierarchy() &&
                              notice->panel->Group().alpha > 0
                          ? json(notice->label->text)
                          : json();
    return Reply(state);
}

// Where each cell of the tutorial's first picture shows once solved, seen by the main camera, and its
// colour: [x, y, r, g, b] per cell, an empty cell in the camera's background colour.
EMSCRIPTEN_KEEPALIVE const char* pixel_cloud_test_first_picture() {
    const engine::Camera* camera = engine::Camera::main();
    const game::Palette& picture = game::DataBaseGetter::Instance().tutorialDatabase->pictures.front();
    const Vector2 centre{static_cast<float>(engine::Screen::width()) / 2,
                         static_cast<float>(engine::Screen::height()) / 2};
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float pixelsPerUnit =
        static_cast<float>(engine::Screen::height()) / (2 * camera->HalfHeightFor(aspect));
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Color32 background = engine::Color32::FromColor(camera->backgroundColor);
    json cells = json::array();
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            const std::uint8_t value = picture.twoGrid[x].gridElements[y];
            const engine::Color32 colour =
                value == 0 ? background : engine::Color32::FromColor(picture.palette[value]);
            const Vector2 world{static_cast<float>(x - picture.width() / 2) - eye.x,
                                static_cast<float>(y - picture.height() / 2) - eye.y};
            const json point = CssPoint(centre + world * pixelsPerUnit);
            cells.push_back({point[0], point[1], colour.r, colour.g, colour.b});
        }
    }
    return Reply(cells);
}

// Whether the installed address opener took the address, as the rate prompt asks it.
EMSCRIPTEN_KEEPALIVE const char* pixel_cloud_test_open_address(const char* address) {
    return Reply(engine::Addresses::Open(address));
}

// The integer the store holds under key, or null.
EMSCRIPTEN_KEEPALIVE const char* pixel_cloud_test_store_int(const char* key) {
    return Reply(engine::KeyValueStore::HasKey(key) ? json(engine::KeyValueStore::GetInt(key)) : json());
}
}
