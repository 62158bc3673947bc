#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// Something an interface element draws. Only graphics with raycastTarget set can receive pointer events.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};

} // namespace engine
