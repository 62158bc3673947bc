#pragma once

#include "engine/rendering/Color32.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Text.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class GameObject;

// A rectangle in drawing pixels: the origin at the top-left corner of the screen, y down.
struct PixelRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

enum class UiItemKind { Image, Text };

// One thing to draw on top of the world. Images fill rect with their sprite tinted by color, or with
// color alone when they have no sprite; texts draw text at fontPixels, aligned in rect. color carries the
// element's alpha times its canvas groups' alpha.
struct UiItem {
    UiItemKind kind = UiItemKind::Image;
    PixelRect rect;
    Color32 color;
    SpriteRef sprite;
    std::string text;
    float fontPixels = 0;
    TextAlignment alignment = TextAlignment::Center;
};

// The interface as a renderer-independent draw list: the active root canvases in sortingOrder (scene
// order among equals), each walked in hierarchy pre-order, so later items draw over earlier ones. Elements
// under an inactive object, fully transparent ones and those without a RectTransform are left out. Items
// are reused between frames, so a warm batch builds without allocating for texts that fit their buffers.
class UiBatch {
public:
    void Build();

    std::span<const UiItem> items() const { return {itemList.data(), itemCount}; }

private:
    struct CanvasEntry {
        const Canvas* canvas;
        int sceneOrder;
    };

    void CollectCanvases();
    void Walk(const GameObject& object, const Canvas& canvas, float groupAlpha);
    UiItem& NextItem();

    std::vector<CanvasEntry> canvases;
    std::vector<UiItem> itemList;
    std::size_t itemCount = 0;
};

} // namespace engine
