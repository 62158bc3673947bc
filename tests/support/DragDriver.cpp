/*
 * Steers the cloud to a target through real pointer events, closing the loop once per frame: read
 * the rotation, plan a drag, move the pointer, step the engine. The pointer's place and whether it
 * is down are kept between frames, so consecutive moves form one stroke until the panel's edge
 * forces a new one.
 */
#include "tests/support/DragDriver.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/DragPlanner.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"

#include <stdexcept>

namespace testing_support {

using engine::Vector2;

namespace {

// Starts at the element itself and climbs, so the nearest canvas wins.
const engine::Canvas& CanvasAbove(const engine::GameObject& element) {
    for (engine::Transform* walk = element.transform(); walk; walk = walk->parent()) {
        if (const auto* canvas = walk->gameObject()->GetComponent<engine::Canvas>()) {
            return *canvas;
        }
    }
    throw std::logic_error("the InputPanel is not under a canvas");
}

// CanvasRect is in canvas units while pointers are in screen pixels. With a scale factor of 2, a
// panel 500 units wide covers 1000 pixels.
engine::Rect PanelScreenRect() {
    const engine::GameObject& panel = *game::InputPanel::Instance().gameObject();
    const float scale = CanvasAbove(panel).scaleFactor();
    const engine::Rect area = panel.GetComponent<engine::RectTransform>()->CanvasRect();
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

} // namespace

DragDriver::DragDriver(TestEngine& run) : run(run) {}

bool DragDriver::DragTo(Vector2 targetAngles, int maxFrames) {
    const game::PictureRotate& rotate = game::PictureRotate::Instance();
    for (int i = 0; i < maxFrames && rotate.RotationEnabled(); ++i) {
        const Vector2 screen{static_cast<float>(engine::Screen::width()),
                             static_cast<float>(engine::Screen::height())};
        const Vector2 drag = game::DragPlanner::NextDrag(rotate.transform()->rotation(), targetAngles,
                                                         rotate.sensitivity, screen);
        const engine::Rect panel = PanelScreenRect();
        // Tested before the move, so no event of the old stroke lands outside the panel. The
        // planned drag is not lost: it is applied from the middle after the new press.
        if (pressed && !panel.Contains(pointer + drag)) {
            // At the panel's edge the finger lifts and starts a new stroke from the
            // middle.
            engine::EventSystem::Release(pointer);
            pressed = false;
        }
        if (!pressed) {
            pointer = panel.center();
            engine::EventSystem::Press(pointer);
            pressed = true;
        }
        pointer = pointer + drag;
        engine::EventSystem::Move(pointer);
        run.Step();
        ++frames;
    }
    // Also reached when maxFrames runs out, so a later call starts with a fresh press.
    if (pressed) {
        engine::EventSystem::Release(pointer);
        pressed = false;
    }
    return !rotate.RotationEnabled();
}

} // namespace testing_support
