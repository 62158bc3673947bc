#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Layout of an interface element inside its parent's rectangle, in canvas reference units. The anchors are
// fractions of the parent's rectangle; sizeDelta is the size beyond the anchors' span; anchoredPosition
// places the pivot relative to the anchors' reference point.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Stretches over the whole parent rectangle.
    void Fill();
    // The element's rectangle in canvas units, from the canvas's lower-left corner.
    Rect CanvasRect() const;

private:
    Rect ParentRect() const;
};

} // namespace engine
