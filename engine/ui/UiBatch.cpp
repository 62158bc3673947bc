#include "engine/ui/UiBatch.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine {

namespace {

PixelRect ToPixels(const Rect& canvasRect, float scale) {
    return {canvasRect.x * scale, static_cast<float>(Screen::height()) - canvasRect.yMax() * scale,
            canvasRect.width * scale, canvasRect.height * scale};
}

Color32 WithAlpha(Color color, float alpha) {
    color.a *= alpha;
    return Color32::FromColor(color);
}

} // namespace

void UiBatch::Build() {
    itemCount = 0;
    CollectCanvases();
    for (const CanvasEntry& entry : canvases) {
        Walk(*entry.canvas->gameObject(), *entry.canvas, 1);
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

void UiBatch::Walk(const GameObject& object, const Canvas& canvas, float groupAlpha) {
    if (!object.activeSelf()) {
        return;
    }
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>()) {
        groupAlpha *= group->alpha;
    }
    if (groupAlpha <= 0) {
        return;
    }
    if (const RectTransform* layout = object.GetComponent<RectTransform>()) {
        const PixelRect rect = ToPixels(layout->CanvasRect(), canvas.scaleFactor());
        if (const Image* image = object.GetComponent<Image>(); image && image->color.a * groupAlpha > 0) {
            UiItem& item = NextItem();
            item.kind = UiItemKind::Image;
            item.rect = rect;
            item.color = WithAlpha(image->color, groupAlpha);
            item.sprite = image->sprite;
        }
        if (const Text* text = object.GetComponent<Text>();
            text && !text->text.empty() && text->color.a * groupAlpha > 0) {
            UiItem& item = NextItem();
            item.kind = UiItemKind::Text;
            item.rect = rect;
            item.color = WithAlpha(text->color, groupAlpha);
            item.sprite = nullptr;
            item.text = text->text;
            item.fontPixels = text->fontSize * canvas.scaleFactor();
            item.alignment = text->alignment;
        }
    }
    const Transform* transform = object.transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        Walk(*transform->GetChild(i)->gameObject(), canvas, groupAlpha);
    }
}

UiItem& UiBatch::NextItem() {
    if (itemCount == itemList.size()) {
        itemList.emplace_back();
    }
    return itemList[itemCount++];
}

} // namespace engine
