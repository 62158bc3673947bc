/*
 * Finds an element's drawn rectangle by collecting its ancestors up to the nearest canvas, then
 * placing them one inside the other.
 */
#include "tests/support/DrawnRect.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace testing_support {

engine::Rect DrawnRect(const engine::GameObject& element) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::Transform* walk = element.transform(); walk; walk = walk->parent()) {
        chain.push_back(walk->gameObject());
        if (walk->gameObject()->GetComponent<engine::Canvas>()) {
            break;
        }
    }
    // The last link is either the canvas that ended the walk or the root of a tree without one.
    if (!chain.back()->GetComponent<engine::Canvas>()) {
        return {};
    }
    engine::ElementPlace place;
    // Outermost first, because each place is worked out from its parent's.
    for (auto object = chain.rbegin(); object != chain.rend(); ++object) {
        place = engine::RectTransform::PlaceOf(**object, place);
    }
    return place.Drawn();
}

} // namespace testing_support
