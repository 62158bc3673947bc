#include "engine/ui/EventSystem.h"

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

// The nearest live handler of the role on the object or its ancestors.
template <class Handler> Handler* FindHandler(GameObject* object) {
    for (Transform* walk = object ? object->transform() : nullptr; walk; walk = walk->parent()) {
        GameObject* candidate = walk->gameObject();
        for (std::size_t i = 0; i < candidate->componentCount(); ++i) {
            Component* component = candidate->GetComponentAt(i);
            auto* handler = dynamic_cast<Handler*>(component);
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (handler && (!behaviour || behaviour->isActiveAndEnabled())) {
                return handler;
            }
        }
    }
    return nullptr;
}

void CollectHits(GameObject* object, Vector2 canvasPoint, GameObject*& topmost) {
    if (!object->activeSelf()) {
        return;
    }
    if (const CanvasGroup* group = object->GetComponent<CanvasGroup>(); group && !group->blocksRaycasts) {
        return;
    }
    const Graphic* graphic = object->GetComponent<Graphic>();
    const RectTransform* layout = object->GetComponent<RectTransform>();
    if (graphic && graphic->raycastTarget && layout && layout->CanvasRect().Contains(canvasPoint)) {
        topmost = object;
    }
    for (int i = 0; i < object->transform()->childCount(); ++i) {
        CollectHits(object->transform()->GetChild(i)->gameObject(), canvasPoint, topmost);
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
        CollectHits(canvas->gameObject(), canvas->ScreenToCanvas(screenPosition), topmost);
    }
    return topmost;
}

void EventSystem::DispatchPending() {
    std::vector<Queued> pending;
    {
        std::lock_guard lock(queueMutex);
        pending.swap(queue);
    }
    for (const Queued& input : pending) {
        Deliver(input);
    }
    for (PointerState& state : pointers) {
        DeliverDrag(state);
    }
}

void EventSystem::Reset() {
    std::lock_guard lock(queueMutex);
    queue.clear();
    pointers.clear();
}

void EventSystem::Queue(Kind kind, Vector2 position, int pointerId) {
    std::lock_guard lock(queueMutex);
    queue.push_back({kind, position, pointerId});
}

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
        DeliverDrag(state);
    }
    state.position = input.position;
    switch (input.kind) {
    case Kind::Press:
        DeliverPress(state);
        break;
    case Kind::Move:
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
    state.deliveredPosition = state.position;
    state.pressTarget = Raycast(state.position);
    const PointerEventData event{state.pointerId, state.position, {}};
    if (auto* handler = FindHandler<IPointerDownHandler>(state.pressTarget.get())) {
        handler->OnPointerDown(event);
    }
}

// The movement since the last press or drag, as one drag; nothing when the pointer is back where it was.
void EventSystem::DeliverDrag(PointerState& state) {
    if (!state.movePending) {
        return;
    }
    state.movePending = false;
    const PointerEventData event{state.pointerId, state.position, state.position - state.deliveredPosition};
    if (event.delta == Vector2{}) {
        return;
    }
    state.deliveredPosition = state.position;
    state.dragging = true;
    if (auto* handler = FindHandler<IDragHandler>(state.pressTarget.get())) {
        handler->OnDrag(event);
    }
}

void EventSystem::DeliverRelease(PointerState& state) {
    if (!state.pressed) {
        return;
    }
    state.pressed = false;
    const PointerEventData event{state.pointerId, state.position, state.position - state.deliveredPosition};
    GameObject* target = state.pressTarget.get();
    if (auto* handler = FindHandler<IPointerUpHandler>(target)) {
        handler->OnPointerUp(event);
    }
    if (state.dragging) {
        if (auto* handler = FindHandler<IEndDragHandler>(target)) {
            handler->OnEndDrag(event);
        }
    }
    auto* click = FindHandler<IPointerClickHandler>(target);
    if (click && click == FindHandler<IPointerClickHandler>(Raycast(state.position))) {
        click->OnPointerClick(event);
    }
    state.pressTarget = nullptr;
}

} // namespace engine
