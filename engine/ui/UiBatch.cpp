#include "engine/ui/UiBatch.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

PixelRect ToPixels(const Rect& canvasRect, float scale) {
    return {canvasRect.x * scale, static_cast<float>(Screen::height()) - canvasRect.yMax() * scale,
            canvasRect.width * scale, canvasRect.height * scale};
}

Rect FromPixels(const PixelRect& pixels, float scale) {
    return {pixels.left / scale, (static_cast<float>(Screen::height()) - pixels.bottom()) / scale,
            pixels.width / scale, pixels.height / scale};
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
        Walk(*entry.canvas->gameObject(), {}, entry.canvas->scaleFactor(), 1);
    }
}

// Scene order breaks sortingOrder ties, which keeps an unstable sort (no temporary buffer) stable.
void UiBatch::CollectCanvases() {
    canvases.clear();
    for (const Scene* scene : World::Current().loadedScenes()) {
        scene->ForEachObject([&](const GameObject* object) {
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

void UiBatch::Walk(const GameObject& object, const ElementPlace& parentPlace, float scale, float groupAlpha) {
    if (!object.activeSelf()) {
        return;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        groupAlpha *= group->alpha;
    }
    if (groupAlpha <= 0) {
        return;
    }
    const ElementPlace place = RectTransform::PlaceOf(object, parentPlace);
    if (object.GetComponent<RectTransform>()) {
        if (const Image* image = object.GetComponent<Image>()) {
            AddImage(*image, place, scale, groupAlpha);
        }
        if (const Text* text = object.GetComponent<Text>()) {
            AddText(*text, place, scale, groupAlpha);
        }
    }
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Walk(*transform->GetChild(i)->gameObject(), place, scale, groupAlpha);
    }
}

void UiBatch::AddImage(const Image& image, const ElementPlace& place, float scale, float groupAlpha) {
    const Color32 color = Faded(image, groupAlpha);
    if (color.a == 0) {
        return;
    }
    if (image.type == ImageType::Sliced && image.sprite && !image.sprite->border.empty()) {
        AddSlices(image, place, scale, color);
    } else {
        AddQuad(image.sprite, place.Drawn(), {}, scale, color);
    }
}

// Rows and columns of the nine parts, laid out in canvas units, then scaled like the element. Canvas y
// grows upwards and texture v downwards, so the top row reads the top of the texture.
void UiBatch::AddSlices(const Image& image, const ElementPlace& place, float scale, Color32 color) {
    const Sprite& sprite = *image.sprite;
    const SpriteBorder& border = sprite.border;
    const Rect& area = place.laidOut;
    const float fitX = std::min(1.0f, area.width / std::max(border.left + border.right, 1e-6f));
    const float fitY = std::min(1.0f, area.height / std::max(border.bottom + border.top, 1e-6f));
    const float xs[4] = {area.x, area.x + border.left * fitX, area.xMax() - border.right * fitX, area.xMax()};
    const float ys[4] = {area.y, area.y + border.bottom * fitY, area.yMax() - border.top * fitY, area.yMax()};
    const auto width = static_cast<float>(sprite.width);
    const auto height = static_cast<float>(sprite.height);
    const float us[4] = {0, border.left / width, 1 - border.right / width, 1};
    const float vs[4] = {1, 1 - border.bottom / height, border.top / height, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const TextureRect source{us[column], vs[row + 1], us[column + 1] - us[column],
                                     vs[row] - vs[row + 1]};
            AddQuad(image.sprite, place.scaling.Apply(part), source, scale, color);
        }
    }
}

void UiBatch::AddQuad(const SpriteRef& sprite, const Rect& drawn, const TextureRect& source, float scale,
                      Color32 color) {
    if (drawn.width <= 0 || drawn.height <= 0) {
        return;
    }
    UiItem& item = NextItem();
    item.kind = UiItemKind::Quad;
    item.rect = ToPixels(drawn, scale);
    item.color = color;
    item.sprite = sprite;
    item.source = source;
}

// Laid out in the unscaled box, then every line box scaled like the element; the glyphs take the smaller
// of the two scales, so they stay inside their boxes.
void UiBatch::AddText(const Text& text, const ElementPlace& place, float scale, float groupAlpha) {
    const Color32 color = Faded(text, groupAlpha);
    if (text.text.empty() || color.a == 0) {
        return;
    }
    UiItem& item = NextItem();
    item.kind = UiItemKind::Text;
    item.rect = ToPixels(place.Drawn(), scale);
    item.color = color;
    item.sprite = nullptr;
    item.text = text.text;
    item.alignment = text.alignment;
    const float laidOutPixels =
        TextLayout::Layout(text, ToPixels(place.laidOut, scale), scale, FontMetrics::Current(), item.lines);
    const Vector2 scaling = place.scaling.scale;
    item.fontPixels = laidOutPixels * std::min(std::abs(scaling.x), std::abs(scaling.y));
    if (scaling != Vector2{1, 1}) {
        for (TextLine& line : item.lines) {
            line.rect = ToPixels(place.scaling.Apply(FromPixels(line.rect, scale)), scale);
        }
    }
}

UiItem& UiBatch::NextItem() {
    if (itemCount == itemList.size()) {
        itemList.emplace_back();
    }
    return itemList[itemCount++];
}

} // namespace engine
