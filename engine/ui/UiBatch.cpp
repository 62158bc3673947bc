/*
 * Rebuilds the interface's draw list by sorting the root canvases and walking each one depth
 * first. Every object gets its own copy of the place, clip and alpha handed down by its parent, so
 * siblings do not affect each other. Images and texts append items as they are met, which makes
 * walk order the drawing order. The walk works in canvas units with y upwards, while items hold
 * pixels with y downwards; both conversions depend on the current canvas's scale, which must be
 * set before its walk.
 */
#include "engine/ui/UiBatch.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The part of source that shows when drawn is cut to visible; texture v runs down, canvas y up.
TextureRect CutSource(const TextureRect& source, const Rect& drawn, const Rect& visible) {
    // Divides by the drawn size, so drawn must not be empty; AddQuad checks that first. With the
    // whole texture on a height of 100 and the top 25 cut off, v starts at 0.25 and 0.75 of the
    // height remains.
    const float u = source.width / drawn.width;
    const float v = source.height / drawn.height;
    return {source.u + (visible.x - drawn.x) * u, source.v + (drawn.yMax() - visible.yMax()) * v,
            visible.width * u, visible.height * v};
}

Color32 Faded(const Graphic& graphic, float groupAlpha) {
    Color color = graphic.TintedColor();
    color.a *= groupAlpha;
    return Color32::FromColor(color);
}

} // namespace

void UiBatch::Build() {
    itemCount = 0;
    CollectCanvases();
    for (const CanvasEntry& entry : canvases) {
        scale = entry.canvas->scaleFactor();
        Walk(*entry.canvas->gameObject(), {{}, entry.canvas->CanvasRect(), 1});
    }
}

// Scene order breaks sortingOrder ties, which keeps an unstable sort (no temporary buffer) stable.
void UiBatch::CollectCanvases() {
    canvases.clear();
    for (const Scene* scene : World::Current().loadedScenes()) {
        scene->ForEachObject([&](const GameObject* object) {
            // A root has no parent that could be inactive, so its own flag settles it. Canvases
            // below a root are not collected.
            if (object->transform()->parent() || !object->activeSelf()) {
                return;
            }
            if (const Canvas* canvas = object->GetComponent<Canvas>()) {
                canvases.push_back({canvas, static_cast<int>(canvases.size())});
            }
        });
    }
    std::sort(canvases.begin(), canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) {
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        }
        return a.sceneOrder < b.sceneOrder;
    });
}

void UiBatch::Walk(const GameObject& object, const Branch& parent) {
    if (!object.activeSelf()) {
        return;
    }
    Branch branch{RectTransform::PlaceOf(object, parent.place), parent.clip, parent.groupAlpha};
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        branch.groupAlpha *= group->alpha;
    }
    // Leaves out the whole subtree, since the alpha handed down is multiplied by each group on the
    // way.
    if (branch.groupAlpha <= 0) {
        return;
    }
    // An object without a RectTransform draws nothing itself, but its children are still walked.
    if (object.GetComponent<RectTransform>()) {
        if (object.GetComponent<RectMask>()) {
            // Narrowed before the object's own image and text are added, so a mask cuts those too.
            // Nested masks leave their common area.
            branch.clip = Rect::Intersection(branch.clip, branch.place.Drawn());
        }
        if (const Image* image = object.GetComponent<Image>()) {
            AddImage(*image, branch);
        }
        if (const Text* text = object.GetComponent<Text>()) {
            AddText(*text, branch);
        }
    }
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Walk(*transform->GetChild(i)->gameObject(), branch);
    }
}

void UiBatch::AddImage(const Image& image, const Branch& branch) {
    const Color32 color = Faded(image, branch.groupAlpha);
    // Tested after the conversion, so an alpha that becomes 0 there adds no item either.
    if (color.a == 0) {
        return;
    }
    if (image.type == ImageType::Sliced && image.sprite && !image.sprite->border.empty()) {
        AddSlices(image, branch, color);
    } else {
        AddQuad(image.sprite, branch.place.Drawn(), {}, branch.clip, color);
    }
}

// Rows and columns of the nine parts, laid out in canvas units, then scaled like the element. Canvas y
// grows upwards and texture v downwards, so the top row reads the top of the texture.
void UiBatch::AddSlices(const Image& image, const Branch& branch, Color32 color) {
    const Sprite& sprite = *image.sprite;
    const SpriteBorder& border = sprite.border;
    const Rect& area = branch.place.laidOut;
    const float unit = 1 / image.pixelsPerUnitMultiplier;
    // Shrinks borders that do not fit: 30 + 30 in a width of 40 gives 40 / 60, so each side takes
    // 20 and the middle column is empty. The tiny lower bound avoids dividing by zero when both
    // borders are 0.
    const float fitX = std::min(unit, area.width / std::max(border.left + border.right, 1e-6f));
    const float fitY = std::min(unit, area.height / std::max(border.bottom + border.top, 1e-6f));
    const float xs[4] = {area.x, area.x + border.left * fitX, area.xMax() - border.right * fitX, area.xMax()};
    const float ys[4] = {area.y, area.y + border.bottom * fitY, area.yMax() - border.top * fitY, area.yMax()};
    const auto width = static_cast<float>(sprite.width);
    const auto height = static_cast<float>(sprite.height);
    const float us[4] = {0, border.left / width, 1 - border.right / width, 1};
    // Runs from 1 down to 0 because rows go bottom up. A height of 100 with a bottom border of 20
    // and a top border of 10 gives 1, 0.8, 0.1, 0, so the bottom row reads from 0.8 to 1.
    const float vs[4] = {1, 1 - border.bottom / height, border.top / height, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const TextureRect source{us[column], vs[row + 1], us[column + 1] - us[column],
                                     vs[row] - vs[row + 1]};
            // Parts of no width or height, such as those of a missing border, are dropped by
            // AddQuad.
            AddQuad(image.sprite, branch.place.scaling.Apply(part), source, branch.clip, color);
        }
    }
}

void UiBatch::AddQuad(const SpriteRef& sprite, const Rect& drawn, const TextureRect& source, const Rect& clip,
                      Color32 color) {
    const Rect visible = Rect::Intersection(drawn, clip);
    if (drawn.empty() || visible.empty()) {
        return;
    }
    UiItem& item = NextItem();
    item.kind = UiItemKind::Quad;
    item.rect = ToPixels(visible);
    item.clip = item.rect;
    item.color = color;
    item.sprite = sprite;
    item.source = CutSource(source, drawn, visible);
}

// Laid out in the unscaled box, then every line box scaled like the element; the glyphs take the smaller
// of the two scales, so they stay inside their boxes.
void UiBatch::AddText(const Text& text, const Branch& branch) {
    const Color32 color = Faded(text, branch.groupAlpha);
    const Rect drawn = branch.place.Drawn();
    if (text.text.empty() || color.a == 0 || Rect::Intersection(drawn, branch.clip).empty()) {
        return;
    }
    UiItem& item = NextItem();
    item.kind = UiItemKind::Text;
    item.rect = ToPixels(drawn);
    item.clip = ToPixels(branch.clip);
    item.color = color;
    // The item may be reused from a quad, and clearing the sprite lets go of the one it held.
    item.sprite = nullptr;
    item.text = text.text;
    item.alignment = text.alignment;
    const float laidOutPixels =
        TextLayout::Layout(text, ToPixels(branch.place.laidOut), scale, FontMetrics::Current(), item.lines);
    const LayoutScaling& scaling = branch.place.scaling;
    // A negative scale mirrors the element, and the font size must stay positive.
    item.fontPixels = laidOutPixels * std::min(std::abs(scaling.scale.x), std::abs(scaling.scale.y));
    if (scaling.scale != Vector2{1, 1}) {
        for (TextLine& line : item.lines) {
            // The scaling works in canvas units, so each line box is converted back, scaled and
            // converted again.
            line.rect = ToPixels(scaling.Apply(FromPixels(line.rect)));
        }
    }
}

PixelRect UiBatch::ToPixels(const Rect& canvasRect) const {
    // The top edge is measured from the screen's top: at height 1000 and scale 2, a rectangle at y
    // 100 with height 50 gets top 1000 - 150 * 2 = 700 and height 100.
    return {canvasRect.x * scale, static_cast<float>(Screen::height()) - canvasRect.yMax() * scale,
            canvasRect.width * scale, canvasRect.height * scale};
}

Rect UiBatch::FromPixels(const PixelRect& pixels) const {
    return {pixels.left / scale, (static_cast<float>(Screen::height()) - pixels.bottom()) / scale,
            pixels.width / scale, pixels.height / scale};
}

// The reference holds until the next call, which may grow the vector and move its items. A reused
// item still has its old contents, so the caller assigns the fields its kind needs.
UiItem& UiBatch::NextItem() {
    if (itemCount == itemList.size()) {
        itemList.emplace_back();
    }
    return itemList[itemCount++];
}

} // namespace engine
