#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Remembers how far the player had scrolled the gallery: on the gallery's scrolled content, it stores the
// content's vertical anchored position ("PositionGallery") when the application goes to the background or
// quits, and puts it back at the next start. The gallery's top is at 1200, the default.
class GalleryPosition : public engine::Behaviour {
public:
    void RestorePosition();
    // Through the save store, so with saving switched off the old value stays.
    void SavePosition();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Ref<engine::RectTransform> rect;
};

} // namespace game
