#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Component.h"

namespace engine {

// Something an interface element draws, in color multiplied by tint. The tint is the look of a control's
// state (pressed, disabled), set by the button or toggle that targets the graphic, so it never overwrites
// the colour the scene chose. Only graphics with raycastTarget set can receive pointer events.
class Graphic : public Component {
public:
    Color color = Color::white();
    Color tint = Color::white();
    bool raycastTarget = true;

    Color TintedColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
};

} // namespace engine
