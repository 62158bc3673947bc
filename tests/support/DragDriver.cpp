#include "tests/support/DragDriver.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"

#include <cmath>
#include <stdexcept>

namespace testing_support {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// Brings an angle in degrees into [-180, 180).
float Wrapped(float degrees) {
    return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f);
}

// Turns the direction about the world x axis (a positive pitch turns forward
// into down).
Vector3 Pitched(Vector3 direction, float degrees) {
    return Quaternion::Euler(degrees, 0, 0) * direction;
}

const engine::Canvas& CanvasAbove(const engine::GameObject& element) {
    for (engine::Transform* walk = element.transform(); walk; walk = walk->parent()) {
        if (const auto* canvas = walk->gameObject()->GetComponent<engine::Canvas>()) {
            return *canvas;
        }
    }
    throw std::logic_error("the InputPanel is not under a canvas");
}

engine::Rect PanelScreenRect() {
    const engine::GameObject& panel = *game::InputPanel::Instance().gameObject();
    const float scale = CanvasAbove(panel).scaleFactor();
    const engine::Rect area = panel.GetComponent<engine::RectTransform>()->CanvasRect();
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

} // namespace

DragDriver::DragDriver(TestEngine& run) : run(run) {}

// A player's way round: vertical drags until the depth axis stands at the
// target direction's height (a turn about the world x axis), then horizontal
// drags that swing it round to the target (a turn about the world y axis, which
// keeps the height). When the height cannot be reached, because the axis lies
// too far to the side, a horizontal drag first brings it round towards the
// viewer.
Vector2 DragDriver::DragTowards(Quaternion current, Vector2 targetAngles, float sensitivity) {
    const Vector3 forward = current * Vector3::forward();
    const Vector3 goal = Quaternion::Euler(targetAngles.x, targetAngles.y, 0) * Vector3::forward();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The panel turns by DeltaY * sensitivity about x and by -DeltaX *
    // sensitivity about y.
    auto pitchDrag = [&](float degrees) {
        return Vector2{0, std::trunc(engine::Mathf::Clamp(degrees / sensitivity * height, -MaxPixelsPerFrame,
                                                          MaxPixelsPerFrame))};
    };
    auto yawDrag = [&](float degrees) {
        return Vector2{std::trunc(engine::Mathf::Clamp(-degrees / sensitivity * width, -MaxPixelsPerFrame,
                                                       MaxPixelsPerFrame)),
                       0};
    };

    const float reach = std::sqrt(forward.y * forward.y + forward.z * forward.z);
    if (reach < 1e-4f || engine::Mathf::Abs(goal.y) > reach) {
        return yawDrag(-std::atan2(forward.x, forward.z) * RadiansToDegrees);
    }
    // A pitch p gives the axis the height reach * cos(p + phase), with phase =
    // atan2(z, y).
    const float phase = std::atan2(forward.z, forward.y) * RadiansToDegrees;
    const float spread = std::acos(engine::Mathf::Clamp(goal.y / reach, -1.0f, 1.0f)) * RadiansToDegrees;
    const float upper = Wrapped(spread - phase);
    const float lower = Wrapped(-spread - phase);
    const float pitch = engine::Mathf::Abs(upper) < engine::Mathf::Abs(lower) ? upper : lower;
    if (const Vector2 drag = pitchDrag(pitch); drag.y != 0) {
        return drag;
    }
    const Vector3 level = Pitched(forward, pitch);
    const float yaw = Wrapped((std::atan2(goal.x, goal.z) - std::atan2(level.x, level.z)) * RadiansToDegrees);
    return yawDrag(yaw);
}

bool DragDriver::DragTo(Vector2 targetAngles, int maxFrames) {
    const game::PictureRotate& rotate = game::PictureRotate::Instance();
    for (int i = 0; i < maxFrames && rotate.RotationEnabled(); ++i) {
        const Vector2 drag = DragTowards(rotate.transform()->rotation(), targetAngles, rotate.sensitivity);
        const engine::Rect panel = PanelScreenRect();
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
    if (pressed) {
        engine::EventSystem::Release(pointer);
        pressed = false;
    }
    return !rotate.RotationEnabled();
}

} // namespace testing_support
