#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class TextVerticalAlignment { Top, Middle, Bottom };

// UTF-8 text laid out in its element's rectangle (engine/ui/TextLayout.h): wrapped at spaces to the
// rectangle's width, broken at line breaks, and aligned on both axes. fontSize is in canvas units. With
// bestFit the text takes the largest size from minFontSize up to fontSize at which every word fits the width
// and every line the height. Texts take no raycasts unless told.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 48;
    TextAlignment alignment = TextAlignment::Center;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    bool bestFit = false;
    float minFontSize = 10;

    Text() { raycastTarget = false; }
};

} // namespace engine
