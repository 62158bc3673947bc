#pragma once

#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
} // namespace engine

namespace testing_support {

// The element's rectangle on its canvas as drawn: laid out, then scaled by itself and its ancestors, in
// canvas units from the lower-left corner. Empty outside a canvas.
engine::Rect DrawnRect(const engine::GameObject& element);

} // namespace testing_support
