#pragma once

#include "engine/math/Vector2.h"
#include "tests/support/TestEngine.h"

namespace engine {
class GameObject;
} // namespace engine

namespace testing_support {

// The centre of an interface element in screen pixels, y up, as a pointer would touch it.
engine::Vector2 ScreenCentre(const engine::GameObject& element);
// A finger's tap on the element: press and release at its centre, delivered in the next frame.
void Tap(TestEngine& run, const engine::GameObject& element);

} // namespace testing_support
