#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/ui/PointerHandlers.h"

#include <mutex>
#include <vector>

namespace engine {

class GameObject;

// Routes pointer input to interface elements. Input arrives as press, move and release of a pointer (from
// the backend or a test) and is delivered in the frame's input step, as a touch screen delivers it:
//   press   -> OnPointerDown to the topmost element under the pointer that takes raycasts, and
//              OnPotentialDrag to the nearest drag handler above it;
//   moves   -> nothing until the pointer is more than DragThreshold from where it went down, so a tap
//              that jitters still taps (a drag handler may opt out: usesDragThreshold). Then the drag
//              begins, if a drag handler is on the pressed element or above it: that handler takes the
//              whole drag. When it is not also the press's up handler
//              (a scroll under a button), the press goes up at once (OnPointerUp), so the button lets go.
//              The handler gets OnBeginDrag, then at most one OnDrag per pointer and frame carrying the
//              whole movement since the previous drag, the first one since the press, so nothing of a drag
//              is lost whatever the threshold or the mouse's polling rate. Without a drag handler a moving
//              press stays a press;
//   release -> OnPointerUp to the pressed element unless it already went up, then OnEndDrag to the drag's
//              handler after a drag, or else OnPointerClick when the pointer is still over an element with
//              the same click handler as the one it pressed. A drag never clicks.
// Presses and releases keep their order; the movement queued before one of them is delivered first, so a
// press and a release within one frame are both delivered, with their drag between them.
class EventSystem {
public:
    static void Press(Vector2 screenPosition, int pointerId = 0);
    static void Move(Vector2 screenPosition, int pointerId = 0);
    static void Release(Vector2 screenPosition, int pointerId = 0);

    // The topmost element under the point that takes raycasts, or none. Elements are hit where they are
    // drawn: local scales count, and masks hide what lies outside them.
    static GameObject* Raycast(Vector2 screenPosition);

    // How far, in screen pixels, a press moves before it becomes a drag: 1 % of the screen's shorter side,
    // at least 8 pixels; about a fingertip's wobble on a phone, and well under the smallest thing one
    // scrolls.
    static float DragThreshold();

    // Delivers the input queued so far; the engine calls it in the frame's input step.
    static void DispatchPending();
    static void Reset();
    // A pointer is down, or input waits to be delivered.
    static bool AnyPointerPressed();

private:
    enum class Kind { Press, Move, Release };
    struct Queued {
        Kind kind;
        Vector2 position;
        int pointerId;
    };
    struct PointerState {
        int pointerId = 0;
        bool pressed = false;
        bool dragging = false;
        // The press went up when its drag began elsewhere.
        bool upDelivered = false;
        // Where the pointer is, where it went down, and where it was at the last press or drag delivered.
        Vector2 position;
        Vector2 pressPosition;
        Vector2 deliveredPosition;
        bool movePending = false;
        Ref<GameObject> pressTarget;
        Ref<Component> dragHandler;
    };

    static void Queue(Kind kind, Vector2 position, int pointerId);
    static void Deliver(const Queued& input);
    static void DeliverPress(PointerState& state);
    static void DeliverDrag(PointerState& state);
    static bool BeginDrag(PointerState& state);
    static void DeliverRelease(PointerState& state);
    static PointerState& StateOf(int pointerId);

    static inline std::mutex queueMutex;
    static inline std::vector<Queued> queue;
    static inline std::vector<PointerState> pointers;
};

} // namespace engine
