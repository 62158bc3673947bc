#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/Singleton.h"

namespace game {

// The invisible touch surface of the game screen. It turns each drag event into the movement as a fraction
// of the screen size, which PictureRotate takes once per frame, and raises Pressed and Released when a
// finger goes down and comes up (the game screen listens) and Dragged with each drag event (the tutorial's
// drag hint listens). It sits on an interface element that takes
// raycasts. The event system delivers one drag per frame with the pointer's whole movement, so the frame's
// drag is the distance travelled.
class InputPanel : public Singleton<InputPanel>,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // Movement of the latest drag event over the screen width, positive to the right.
    float DeltaX() const { return deltaX; }
    void SetDeltaX(float value) { deltaX = value; }
    // Movement of the latest drag event over the screen height, positive upwards.
    float DeltaY() const { return deltaY; }
    void SetDeltaY(float value) { deltaY = value; }
    // The frame's drag as (DeltaX, DeltaY), clearing both: a finger held still turns nothing next frame.
    engine::Vector2 TakeDrag();

    engine::Event<>& Pressed() { return pressed; }
    engine::Event<>& Released() { return released; }
    engine::Event<>& Dragged() { return dragged; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Assigns rather than accumulates: of several drags between two frames only the last one counts.
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
    // The surface has nothing to click, so a finger's smallest correction turns the cloud at once.
    bool usesDragThreshold() const override { return false; }

private:
    float deltaX = 0;
    float deltaY = 0;
    engine::Event<> pressed;
    engine::Event<> released;
    engine::Event<> dragged;
};

} // namespace game
