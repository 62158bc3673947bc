/*
 * Queues pointer input and later turns it into handler calls. Press, Move and Release only append
 * to the queue under its mutex; DispatchPending takes the whole queue and delivers it in order,
 * with one PointerState per pointer id. A press fixes its target by raycast, and the drag, up and
 * click that follow start their handler search from that target. Moves are merged into one drag,
 * delivered before the pointer's next press or release, or at the end of the dispatch.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/StaticReset.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {

// Input the run queued, and the presses it left held, go with it.
const StaticReset reset(StaticReset::Stage::State, [] { EventSystem::Reset(); });

// A component that is not a Behaviour has no enabled state to ask about, so it counts as live;
// null does not.
bool IsLive(const Component* component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return component && (!behaviour || behaviour->isActiveAndEnabled());
}

// The nearest live component with the role on the object or its ancestors.
template <class Handler> Component* FindReceiver(GameObject* object) {
    for (Transform* walk = object ? object->transform() : nullptr; walk; walk = walk->parent()) {
        GameObject* candidate = walk->gameObject();
        for (std::size_t i = 0; i < candidate->componentCount(); ++i) {
            Component* component = candidate->GetComponentAt(i);
            // A disabled handler does not end the search: the next component, then the parent,
            // gets its chance.
            if (dynamic_cast<Handler*>(component) && IsLive(component)) {
                return component;
            }
        }
    }
    return nullptr;
}

template <class Handler> Handler* FindHandler(GameObject* object) {
    return dynamic_cast<Handler*>(FindReceiver<Handler>(object));
}

// The component's role while it is live.
template <class Handler> Handler* LiveRole(Component* component) {
    return IsLive(component) ? dynamic_cast<Handler*>(component) : nullptr;
}

// clip is the area the masks above leave visible, in canvas units as drawn.
void CollectHits(GameObject* object, const ElementPlace& parentPlace, Rect clip, Vector2 canvasPoint,
                 GameObject*& topmost) {
    // The walk goes from parent to child, so stopping here also leaves out everything under an
    // inactive object.
    if (!object->activeSelf()) {
        return;
    }
    // Skips the whole subtree, which matches CanvasGroup::BlocksRaycasts without walking up again
    // for each element.
    if (const CanvasGroup* group = object->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) {
        return;
    }
    const ElementPlace place = RectTransform::PlaceOf(*object, parentPlace);
    if (object->GetComponent<RectTransform>()) {
        const Rect drawn = place.Drawn();
        if (object->GetComponent<RectMask>()) {
            // The mask clips the object's own graphic as well as its children. clip is passed by
            // value, so siblings keep the wider area.
            clip = Rect::Intersection(clip, drawn);
        }
        const Graphic* graphic = object->GetComponent<Graphic>();
        if (graphic && graphic->raycastTarget && drawn.Contains(canvasPoint) && clip.Contains(canvasPoint)) {
            // Overwrites earlier hits, so children win over their parent and later siblings over
            // earlier ones.
            topmost = object;
        }
    }
    // Children are tried even when the point is outside this object, since they may reach beyond
    // its rectangle.
    for (int i = 0; i < object->transform()->childCount(); ++i) {
        CollectHits(object->transform()->GetChild(i)->gameObject(), place, clip, canvasPoint, topmost);
    }
}

std::vector<const Canvas*> CanvasesInOrder() {
    std::vector<const Canvas*> canvases;
    for (Scene* scene : World::Current().loadedScenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (const Canvas* canvas = root->GetComponent<Canvas>(); canvas && root->activeSelf()) {
                canvases.push_back(canvas);
            }
        }
    }
    // Stable, so canvases with an equal sortingOrder keep the order of their scenes and root
    // objects.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

} // namespace

void EventSystem::Press(Vector2 screenPosition, int pointerId) {
    Queue(Kind::Press, screenPosition, pointerId);
}

void EventSystem::Move(Vector2 screenPosition, int pointerId) {
    Queue(Kind::Move, screenPosition, pointerId);
}

void EventSystem::Release(Vector2 screenPosition, int pointerId) {
    Queue(Kind::Release, screenPosition, pointerId);
}

GameObject* EventSystem::Raycast(Vector2 screenPosition) {
    GameObject* topmost = nullptr;
    for (const Canvas* canvas : CanvasesInOrder()) {
        // topmost is carried from canvas to canvas, so a hit on a later canvas replaces one below
        // it.
        CollectHits(canvas->gameObject(), {}, canvas->CanvasRect(), canvas->ScreenToCanvas(screenPosition),
                    topmost);
    }
    return topmost;
}

float EventSystem::DragThreshold() {
    const auto shorterSide =
        static_cast<float>(Screen::width() < Screen::height() ? Screen::width() : Screen::height());
    // One percent of the shorter side, but at least 8 pixels: a side of 1080 gives 10.8, while 720
    // would give 7.2 and is raised to 8.
    return Mathf::Max(8.0f, 0.01f * shorterSide);
}

void EventSystem::DispatchPending() {
    std::vector<Queued> pending;
    {
        std::lock_guard lock(queueMutex);
        // Handlers run after the lock is released, so they can queue input themselves; it waits
        // for the next dispatch.
        pending.swap(queue);
    }
    for (const Queued& input : pending) {
        Deliver(input);
    }
    // Delivers the moves that no press or release followed in this batch.
    for (PointerState& state : pointers) {
        DeliverDrag(state);
    }
}

// Held presses are dropped without an up or end-drag call to their handlers.
void EventSystem::Reset() {
    std::lock_guard lock(queueMutex);
    queue.clear();
    pointers.clear();
}

void EventSystem::Queue(Kind kind, Vector2 position, int pointerId) {
    std::lock_guard lock(queueMutex);
    queue.push_back({kind, position, pointerId});
}

bool EventSystem::AnyPointerPressed() {
    {
        std::lock_guard lock(queueMutex);
        // Any input still waiting counts as pressed, even a move or a release, because its effect
        // is not known before dispatch.
        if (!queue.empty()) {
            return true;
        }
    }
    return std::any_of(pointers.begin(), pointers.end(),
                       [](const PointerState& state) { return state.pressed; });
}

// A state is created the first time an id appears and is kept until Reset. Adding one can move the
// others in memory, so the reference holds only until then.
EventSystem::PointerState& EventSystem::StateOf(int pointerId) {
    for (PointerState& state : pointers) {
        if (state.pointerId == pointerId) {
            return state;
        }
    }
    pointers.push_back({});
    pointers.back().pointerId = pointerId;
    return pointers.back();
}

void EventSystem::Deliver(const Queued& input) {
    PointerState& state = StateOf(input.pointerId);
    if (input.kind != Kind::Move) {
        // Must come before the position is overwritten, so the drag ends at the last move. After a
        // press at x = 0, moves to 20 and 30 and a release at 35, a threshold of 10.8 gives one
        // drag of 30 and an end-drag event with a delta of 5.
        DeliverDrag(state);
    }
    state.position = input.position;
    switch (input.kind) {
    case Kind::Press:
        DeliverPress(state);
        break;
    case Kind::Move:
        // Moves of a pointer that is not pressed are dropped; there are no hover events.
        state.movePending = state.pressed;
        break;
    case Kind::Release:
        DeliverRelease(state);
        break;
    }
}

void EventSystem::DeliverPress(PointerState& state) {
    state.pressed = true;
    state.dragging = false;
    state.upDelivered = false;
    state.pressPosition = state.deliveredPosition = state.position;
    state.pressTarget = Raycast(state.position);
    state.dragHandler = nullptr;
    const PointerEventData event{state.pointerId, state.position, {}, state.pressPosition};
    if (auto* handler = FindHandler<IPointerDownHandler>(state.pressTarget.get())) {
        handler->OnPointerDown(event);
    }
    if (auto* handler =
            dynamic_cast<IPotentialDragHandler*>(FindReceiver<IDragHandler>(state.pressTarget.get()))) {
        handler->OnPotentialDrag(event);
    }
}

// The movement since the last press or drag, as one drag; nothing when the pointer is back where it was.
void EventSystem::DeliverDrag(PointerState& state) {
    if (!state.movePending) {
        return;
    }
    // Cleared even if the threshold is not reached yet. deliveredPosition stays put in that case,
    // so the first drag still covers the whole way from the press.
    state.movePending = false;
    if (!state.dragging && !BeginDrag(state)) {
        return;
    }
    const PointerEventData event{state.pointerId, state.position, state.position - state.deliveredPosition,
                                 state.pressPosition};
    if (event.delta == Vector2{}) {
        return;
    }
    state.deliveredPosition = state.position;
    if (auto* handler = LiveRole<IDragHandler>(state.dragHandler.get())) {
        handler->OnDrag(event);
    }
}

bool EventSystem::BeginDrag(PointerState& state) {
    // Searched when the drag begins, not at the press, so what is live now decides.
    Component* dragHandler = FindReceiver<IDragHandler>(state.pressTarget.get());
    if (!dragHandler) {
        return false;
    }
    const float threshold =
        dynamic_cast<IDragHandler*>(dragHandler)->usesDragThreshold() ? DragThreshold() : 0;
    // With a threshold of 0 the pointer must still have left the press position.
    if (Vector2::Distance(state.position, state.pressPosition) <= threshold) {
        return false;
    }
    state.dragging = true;
    state.dragHandler = dragHandler;
    const PointerEventData event{state.pointerId, state.position, {}, state.pressPosition};
    Component* upHandler = FindReceiver<IPointerUpHandler>(state.pressTarget.get());
    // When a button inside a scrolling list is pressed and then dragged, the button gets its up
    // now because the list takes over; upDelivered keeps the release from sending a second one. A
    // component with both roles gets its up at the release.
    if (upHandler && upHandler != dragHandler) {
        state.upDelivered = true;
        dynamic_cast<IPointerUpHandler*>(upHandler)->OnPointerUp(event);
    }
    // Checked again because OnPointerUp may have disabled the drag handler.
    if (auto* handler = LiveRole<IBeginDragHandler>(state.dragHandler.get())) {
        handler->OnBeginDrag(event);
    }
    return true;
}

void EventSystem::DeliverRelease(PointerState& state) {
    // A release without a press, such as one whose press was cleared by Reset, is ignored.
    if (!state.pressed) {
        return;
    }
    state.pressed = false;
    const PointerEventData event{state.pointerId, state.position, state.position - state.deliveredPosition,
                                 state.pressPosition};
    GameObject* target = state.pressTarget.get();
    if (!state.upDelivered) {
        if (auto* handler = FindHandler<IPointerUpHandler>(target)) {
            handler->OnPointerUp(event);
        }
    }
    if (state.dragging) {
        if (auto* handler = LiveRole<IEndDragHandler>(state.dragHandler.get())) {
            handler->OnEndDrag(event);
        }
    } else {
        auto* click = FindHandler<IPointerClickHandler>(target);
        // Handlers are compared, not objects: pressing a button's label and releasing over its
        // icon still clicks. The search runs after OnPointerUp, so a handler disabled there gets
        // no click.
        if (click && click == FindHandler<IPointerClickHandler>(Raycast(state.position))) {
            click->OnPointerClick(event);
        }
    }
    state.pressTarget = nullptr;
    state.dragHandler = nullptr;
}

} // namespace engine
