#include "engine/ui/ScrollRect.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

namespace {
constexpr float StopSpeed = 1;
// The finger's speed is followed with this time constant, in seconds.
constexpr float Smoothing = 0.05f;
} // namespace

float ScrollRect::normalizedPosition() const {
    const Travel travel = CurrentTravel();
    return travel.range > 0 ? 1 - Mathf::Clamp01(travel.scrolled / travel.range) : 1;
}

void ScrollRect::SetNormalizedPosition(float value) {
    const Travel travel = CurrentTravel();
    Move((1 - Mathf::Clamp01(value)) * Mathf::Max(travel.range, 0) - travel.scrolled);
    speed = 0;
}

void ScrollRect::OnPotentialDrag(const PointerEventData&) {
    speed = 0;
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    isDragging = true;
    speed = 0;
    sampledY = ContentY();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const Canvas* canvas = Canvas::Above(*gameObject());
    Move(canvas ? event.delta.y / canvas->scaleFactor() : event.delta.y);
    draggedThisFrame = true;
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    isDragging = false;
}

// Drags are delivered before updates, so the frame's movement is already in the content's position. The
// frame of the release counts only when it moved: a finger lifts between frames, which is no stop.
void ScrollRect::Update() {
    const float deltaTime = Time::unscaledDeltaTime();
    if (!content || deltaTime <= 0) {
        return;
    }
    if (isDragging || draggedThisFrame) {
        SampleVelocity(deltaTime);
        draggedThisFrame = false;
        return;
    }
    Glide(deltaTime);
    Move(0);
}

RectTransform* ScrollRect::Viewport() const {
    return viewport ? viewport.get() : gameObject()->GetComponent<RectTransform>();
}

ScrollRect::Travel ScrollRect::CurrentTravel() const {
    const RectTransform* view = Viewport();
    if (!content || !view) {
        return {0, 0};
    }
    const Rect contentRect = content->CanvasRect();
    const Rect viewRect = view->CanvasRect();
    return {contentRect.yMax() - viewRect.yMax(), contentRect.height - viewRect.height};
}

// The scrolled distance stays in [0, range], or at 0 for content shorter than the viewport.
float ScrollRect::Move(float delta) {
    if (!content) {
        return 0;
    }
    const Travel travel = CurrentTravel();
    const float target = Mathf::Clamp(travel.scrolled + delta, 0, Mathf::Max(travel.range, 0));
    const float moved = target - travel.scrolled;
    content->anchoredPosition.y += moved;
    return moved;
}

float ScrollRect::ContentY() const {
    return content ? content->anchoredPosition.y : 0;
}

void ScrollRect::SampleVelocity(float deltaTime) {
    const float y = ContentY();
    const float frameSpeed = (y - sampledY) / deltaTime;
    speed += (frameSpeed - speed) * (1 - std::exp(-deltaTime / Smoothing));
    sampledY = y;
}

// v(t) = v0 r^t, so a frame of length dt covers v0 (r^dt - 1) / ln r; a rate of 1 or more keeps the speed.
void ScrollRect::Glide(float deltaTime) {
    if (!inertia || decelerationRate <= 0) {
        speed = 0;
        return;
    }
    if (speed == 0) {
        return;
    }
    float distance = speed * deltaTime;
    if (decelerationRate < 1) {
        const float keep = std::pow(decelerationRate, deltaTime);
        distance = speed * (keep - 1) / std::log(decelerationRate);
        speed *= keep;
    }
    const float moved = Move(distance);
    if (std::abs(moved - distance) > 1e-4f || std::abs(speed) < StopSpeed) {
        speed = 0;
    } else {
        FrameDemand::NextFrame();
    }
}

} // namespace engine
