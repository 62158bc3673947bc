#include "game/ui/PictureFraming.h"

#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace game {

namespace {
constexpr engine::Vector2 Middle{0.5f, 0.5f};
} // namespace

void PictureFraming::Start() {
    if (winCard) {
        cardBelow = PlacementOf(*winCard);
    }
    if (notice) {
        noticeBelow = PlacementOf(*notice);
    }
    if (winCard && notice) {
        noticeAboveCard = notice->CanvasRect().y - winCard->CanvasRect().yMax();
    }
}

// Camera positions are world units: the square's raise, and the picture's places on the win screen as
// shares of the view.
void PictureFraming::Update() {
    if (!camera || !winPanel || !winCard) {
        return;
    }
    const engine::Canvas* canvas = engine::Canvas::Above(*winCard->gameObject());
    if (!canvas) {
        return;
    }
    const engine::Rect canvasArea = canvas->CanvasRect();
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float viewHeight = 2 * camera->HalfHeightFor(aspect);
    const float squareRaise = camera->SquareRaiseFor(aspect);
    const float besideScale = PlaceCard(canvasArea, squareRaise / viewHeight * canvasArea.height);
    const float shown = winPanel->gameObject()->activeInHierarchy() ? winPanel->Group().alpha : 0;
    const engine::Vector2 win = PictureShift(canvasArea, besideScale);
    const float winRaise = besideScale > 0 ? squareRaise : win.y * viewHeight;
    engine::Transform& view = *camera->transform();
    view.SetPosition({-win.x * viewHeight * aspect * shown, -(squareRaise + (winRaise - squareRaise) * shown),
                      view.position().z});
}

PictureFraming::Placement PictureFraming::PlacementOf(const engine::RectTransform& element) {
    return {element.anchorMin, element.anchorMax, element.pivot, element.anchoredPosition};
}

void PictureFraming::Apply(engine::RectTransform& element, const Placement& placement, float scale) {
    element.anchorMin = placement.anchorMin;
    element.anchorMax = placement.anchorMax;
    element.pivot = placement.pivot;
    element.anchoredPosition = placement.anchoredPosition;
    const engine::Vector3 scaled{scale, scale, 1};
    if (element.transform()->localScale() != scaled) {
        element.transform()->SetLocalScale(scaled);
    }
}

// The square is as wide as the camera's framed area, 2 × orthographicSize × minimumAspect world units
// (Camera.h).
float PictureFraming::FramedSide(const engine::Rect& canvasArea) const {
    const float halfHeight = camera->HalfHeightFor(canvasArea.width / canvasArea.height);
    if (halfHeight <= 0) {
        return 0;
    }
    return canvasArea.height * camera->orthographicSize * camera->minimumAspect / halfHeight;
}

// Beside the square, the card's middle lies half the square and the gap right of the square's middle, and
// the notice stands over it, scaled with it.
float PictureFraming::PlaceCard(const engine::Rect& canvasArea, float squareRaise) {
    Apply(*winCard, cardBelow, 1);
    if (notice) {
        Apply(*notice, noticeBelow, 1);
    }
    const float square = FramedSide(canvasArea);
    const float cardWidth = winCard->sizeDelta.x;
    const float room = canvasArea.width - square - 3 * besideGap;
    if (square <= canvasArea.height - winCard->CanvasRect().yMax() || room <= 0 || cardWidth <= 0) {
        return 0;
    }
    const float scale = engine::Mathf::Min(1, room / cardWidth);
    const float cardX = (square + besideGap) * 0.5f;
    Apply(*winCard, {Middle, Middle, Middle, {cardX, squareRaise}}, scale);
    if (notice) {
        const float noticeY = squareRaise + (winCard->sizeDelta.y * 0.5f + noticeAboveCard) * scale;
        Apply(*notice, {Middle, Middle, {0.5f, 0}, {cardX, noticeY}}, scale);
    }
    return scale;
}

// Under the card, the middle of the space above it lies half the card's top above the screen's middle;
// beside it, the picture's middle lies half the card and the gap left of the screen's middle, at the height
// it has while played.
engine::Vector2 PictureFraming::PictureShift(const engine::Rect& canvasArea, float besideScale) const {
    if (besideScale > 0) {
        return {-(winCard->sizeDelta.x * besideScale + besideGap) * 0.5f / canvasArea.width, 0};
    }
    return {0, winCard->CanvasRect().yMax() / canvasArea.height * 0.5f};
}

} // namespace game
