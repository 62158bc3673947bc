#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/panels/CanvasGroupAnimation.h"

namespace game {

// Keeps the finished picture clear of the win screen's card: as the win panel fades in, the camera slides
// down so that the picture's middle rises to the middle of the screen above the card, and it slides back
// as the panel fades out. The picture's place on every other screen is untouched.
class PictureFraming : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<CanvasGroupAnimation> winPanel;
    engine::Ref<engine::RectTransform> winCard;

protected:
    void Update() override;

private:
    // How far the picture's middle rises, as a share of the screen's height.
    float RaiseShare() const;
};

} // namespace game
