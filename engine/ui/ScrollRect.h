#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

// Scrolls a content element vertically inside a viewport (its own rectangle unless set): a drag anywhere
// on it or on what it holds, buttons included (engine/ui/EventSystem.h), moves the content's
// anchoredPosition.y with the finger, in canvas units. The content is clamped at both ends: its top never
// comes below the viewport's top and its bottom never above the viewport's bottom; content shorter than
// the viewport stays with its top at the viewport's top. The clamp also holds when the content or the
// viewport changes size. A RectMask on the viewport hides the content scrolled out of it.
//
// While dragged it follows the finger's speed, smoothed over about a twentieth of a second; released, it
// glides on with that velocity, which decays so that a fraction decelerationRate of it is left after one
// second. The glide is worked out exactly for each frame's length, so it goes as far at any frame rate. It
// stops at an end, below one canvas unit per second, or at a press anywhere on it. Scrolling answers the
// finger in real time (unscaled), so a paused game still scrolls.
class ScrollRect : public Behaviour,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Canvas units per second; positive moves the content up, towards its bottom end.
    float velocity() const { return speed; }
    bool dragging() const { return isDragging; }
    // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom; 1 when
    // the content is not taller than the viewport. Setting it stops the glide.
    float normalizedPosition() const;
    void SetNormalizedPosition(float value);

    void OnPotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void Update() override;

private:
    struct Travel {
        // How far the content has scrolled down from its top end, and how far it can.
        float scrolled;
        float range;
    };

    RectTransform* Viewport() const;
    Travel CurrentTravel() const;
    // Moves the content up by delta canvas units within its ends; returns how far it went.
    float Move(float delta);
    float ContentY() const;
    void SampleVelocity(float deltaTime);
    void Glide(float deltaTime);

    float speed = 0;
    bool isDragging = false;
    bool draggedThisFrame = false;
    float sampledY = 0;
};

} // namespace engine
