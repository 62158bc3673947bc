#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Object.h"
#include "engine/ui/PointerHandlers.h"

#include <mutex>
#include <vector>

namespace engine {

class GameObject;

// Routes pointer input to interface elements. Input arrives as press, move and release of a pointer (from
// the backend or a test) and is delivered in the frame's input step, as a touch screen delivers it:
//   press   -> OnPointerDown to the topmost element under the pointer that takes raycasts;
//   moves   -> while pressed, at most one OnDrag per pointer and frame, to the element the press started
//              on, carrying the whole movement since the previous drag (or the press), so a drag turns
//              things as far as the pointer went whatever the mouse's polling rate;
//   release -> OnPointerUp to the pressed element, OnEndDrag if it was dragged, and OnPointerClick when the
//              pointer is still over the element it pressed.
// Presses and releases keep their order; the movement queued before one of them is delivered first, so a
// press and a release within one frame are both delivered, with their drag between them.
class EventSystem {
public:
    static void Press(Vector2 screenPosition, int pointerId = 0);
    static void Move(Vector2 screenPosition, int pointerId = 0);
    static void Release(Vector2 screenPosition, int pointerId = 0);

    // The topmost element under the point that takes raycasts, or none.
    static GameObject* Raycast(Vector2 screenPosition);

    // Delivers the input queued so far; the engine calls it in the frame's input step.
    static void DispatchPending();
    static void Reset();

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
        // Where the pointer is, and where it was at the last press or drag delivered.
        Vector2 position;
        Vector2 deliveredPosition;
        bool movePending = false;
        Ref<GameObject> pressTarget;
    };

    static void Queue(Kind kind, Vector2 position, int pointerId);
    static void Deliver(const Queued& input);
    static void DeliverPress(PointerState& state);
    static void DeliverDrag(PointerState& state);
    static void DeliverRelease(PointerState& state);
    static PointerState& StateOf(int pointerId);

    static inline std::mutex queueMutex;
    static inline std::vector<Queued> queue;
    static inline std::vector<PointerState> pointers;
};

} // namespace engine
