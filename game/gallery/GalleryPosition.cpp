/*
 * Saves the content's vertical position on pause and quit and restores it in Start, after Awake
 * has found the rectangle both need.
 */
#include "game/gallery/GalleryPosition.h"

#include "engine/objects/GameObject.h"
#include "game/core/SaveKeys.h"

namespace game {

void GalleryPosition::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
}

void GalleryPosition::Start() {
    RestorePosition();
}

void GalleryPosition::RestorePosition() {
    if (rect) {
        rect->anchoredPosition = {0, SaveKeys::PositionGallery.Get()};
    }
}

void GalleryPosition::SavePosition() {
    if (rect) {
        SaveKeys::PositionGallery.Set(rect->anchoredPosition.y);
    }
}

void GalleryPosition::OnApplicationPause(bool paused) {
    // Coming back from a pause saves nothing.
    if (paused) {
        SavePosition();
    }
}

void GalleryPosition::OnApplicationQuit() {
    SavePosition();
}

} // namespace game
