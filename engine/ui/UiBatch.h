#pragma once

#include "engine/rendering/Color32.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Image;

// A part of a texture in texture coordinates: fractions of its width and height from its top-left corner.
struct TextureRect {
    float u = 0;
    float v = 0;
    float width = 1;
    float height = 1;

    friend bool operator==(const TextureRect&, const TextureRect&) = default;
};

enum class UiItemKind { Quad, Text };

// One thing to draw on top of the world, in drawing pixels. color carries the graphic's colour and tint
// times its canvas groups' alpha.
//   Quad: rect filled with the source part of the sprite's texture tinted by color, or with color alone
//         when there is no sprite. A simple image is one quad, a sliced one up to nine; the backend draws
//         them all alike.
//   Text: text laid out in rect (TextLayout): each line is the bytes of text it names, drawn at fontPixels
//         (the size best fit chose, times the element's scale) in its own box, aligned in that box as
//         alignment says, and cut to clip.
// Quads come already cut to their masks (engine/ui/RectMask.h), their source cut to match.
struct UiItem {
    UiItemKind kind = UiItemKind::Quad;
    PixelRect rect;
    PixelRect clip;
    Color32 color;
    SpriteRef sprite;
    TextureRect source;
    std::string text;
    float fontPixels = 0;
    TextAlignment alignment = TextAlignment::Center;
    std::vector<TextLine> lines;

    std::string_view LineText(const TextLine& line) const {
        return std::string_view(text).substr(line.begin, line.length);
    }

    friend bool operator==(const UiItem&, const UiItem&) = default;
};

// The interface as a renderer-independent draw list: the active root canvases in sortingOrder (scene
// order among equals), each walked in hierarchy pre-order, so later items draw over earlier ones. Elements
// under an inactive object, fully transparent ones, those without a RectTransform and those wholly outside
// the screen or their masks are left out; local scales apply as LayoutScaling says. Texts are laid out with
// the installed FontMetrics, before scaling, so a text growing in a popup keeps its line breaks. Items are
// reused between frames, so a warm batch builds without allocating for texts that fit their buffers.
class UiBatch {
public:
    void Build();

    std::span<const UiItem> items() const { return {itemList.data(), itemCount}; }

private:
    struct CanvasEntry {
        const Canvas* canvas;
        int sceneOrder;
    };
    // What a walk carries down to an element: its place, the area its masks leave visible (canvas units,
    // as drawn) and its groups' alpha.
    struct Branch {
        ElementPlace place;
        Rect clip;
        float groupAlpha = 1;
    };

    void CollectCanvases();
    void Walk(const GameObject& object, const Branch& parent);
    void AddImage(const Image& image, const Branch& branch);
    void AddSlices(const Image& image, const Branch& branch, Color32 color);
    void AddQuad(const SpriteRef& sprite, const Rect& drawn, const TextureRect& source, const Rect& clip,
                 Color32 color);
    void AddText(const Text& text, const Branch& branch);
    PixelRect ToPixels(const Rect& canvasRect) const;
    Rect FromPixels(const PixelRect& pixels) const;
    UiItem& NextItem();

    // Pixels per canvas unit of the canvas being walked.
    float scale = 1;
    std::vector<CanvasEntry> canvases;
    std::vector<UiItem> itemList;
    std::size_t itemCount = 0;
};

} // namespace engine
