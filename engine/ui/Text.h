#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };

// A line or paragraph of UTF-8 text drawn in its element's rectangle. fontSize is in canvas units.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    TextAlignment alignment = TextAlignment::Center;

    Text() { raycastTarget = false; }
};

} // namespace engine
