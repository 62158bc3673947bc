#include "game/ui/PictureFraming.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace game {

void PictureFraming::Update() {
    if (!camera || !winPanel || !winCard) {
        return;
    }
    const float shown = winPanel->gameObject()->activeInHierarchy() ? winPanel->Group().alpha : 0;
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float viewHeight = 2 * camera->HalfHeightFor(aspect);
    engine::Transform& view = *camera->transform();
    const engine::Vector3 position = view.position();
    view.SetPosition({position.x, -RaiseShare() * viewHeight * shown, position.z});
}

// The middle of the space above the card lies half the card's top above the screen's middle.
float PictureFraming::RaiseShare() const {
    const engine::Canvas* canvas = engine::Canvas::Above(*winCard->gameObject());
    if (!canvas) {
        return 0;
    }
    const engine::Rect card = winCard->CanvasRect();
    return card.yMax() / canvas->CanvasRect().height * 0.5f;
}

} // namespace game
