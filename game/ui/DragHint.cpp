#include "game/ui/DragHint.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"

#include <cmath>

namespace game {

namespace {

// The parts of a stroke, as fractions of it: fade in, press, glide, lift, fade out.
constexpr float FadedIn = 0.15f;
constexpr float Pressed = 0.25f;
constexpr float Glided = 0.75f;
constexpr float Lifted = 0.85f;
constexpr float PressedScale = 0.85f;

// Where the stroke is between two of its moments, 0 before the first and 1 after the second.
float Between(float stroke, float from, float to) {
    return engine::Mathf::Clamp01((stroke - from) / (to - from));
}

// Slow at both ends, as a finger starts and stops.
float Eased(float t) {
    return t * t * (3 - 2 * t);
}

} // namespace

void DragHint::Start() {
    InputPanel::Instance().Dragged().AddListener(*this, [this] { hasDragged = true; });
    if (view) {
        view->SetActive(false);
    }
}

void DragHint::Update() {
    if (!view || !group || !finger || !touch) {
        return;
    }
    const bool shows = Shows();
    if (view->activeSelf() != shows) {
        view->SetActive(shows);
        time = 0;
    }
    if (!shows) {
        return;
    }
    Pose(std::fmod(time, strokeSeconds) / strokeSeconds);
    time += engine::Time::unscaledDeltaTime();
    engine::FrameDemand::NextFrame();
}

// Only the first tutorial picture teaches the drag, and only while a drag can turn it.
bool DragHint::Shows() const {
    const PictureRotate& rotate = PictureRotate::Instance();
    const Level* level = rotate.CurrentLevel();
    return !hasDragged && rotate.RotationEnabled() && level && level->outcome == OutcomeKind::Tutorial &&
           level->pictureIndex == 0;
}

void DragHint::Pose(float stroke) {
    group->alpha = Between(stroke, 0, FadedIn) * (1 - Between(stroke, Lifted, 1));
    const bool pressing = stroke >= Pressed && stroke < Glided;
    const float press = Between(stroke, FadedIn, Pressed) * (1 - Between(stroke, Glided, Lifted));
    const float scale = 1 - (1 - PressedScale) * press;
    finger->transform()->SetLocalScale({scale, scale, 1});
    finger->anchoredPosition.x = sweep * (Eased(Between(stroke, Pressed, Glided)) - 0.5f);
    touch->SetActive(pressing);
}

} // namespace game
