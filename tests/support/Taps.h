#pragma once

#include "engine/math/Vector2.h"
#include "tests/support/TestEngine.h"

namespace engine {
class GameObject;
} // namespace engine

namespace testing_support {

// A finger's tap on the element: press and release at its centre, delivered in the next frame.
void Tap(TestEngine& run, const engine::GameObject& element);
// The same at a point of the screen.
void TapAt(TestEngine& run, engine::Vector2 at);
// The middle of the screen, where a picture's cloud sits.
engine::Vector2 ScreenMiddle();

} // namespace testing_support
