#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/panels/CanvasGroupAnimation.h"

namespace game {

// Places the camera on the picture and keeps the finished picture clear of the win screen's card.
//
// While a picture is played the camera stands so that the framed square (Camera.h), which holds the cloud
// at any turn, is as high as Camera::SquareRaiseFor says: in the middle of a portrait screen, clear of the
// foot of a landscape one.
//
// The card stands where it was built, under the picture, while the framed square fits above it. On a
// screen too wide for that, a landscape one, the card stands to the right of the square instead, level
// with its middle, the two centred together across the screen with a gap between them and at the screen's
// sides; the card is scaled down as far as it must be to fit there. The notice keeps its distance above
// the card's top, and its scale, wherever the card stands. As the win panel fades in the camera slides, so
// that the picture's middle rises to the middle of the screen above the card or moves into its place
// beside it, and it slides back as the panel fades out.
class PictureFraming : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<CanvasGroupAnimation> winPanel;
    engine::Ref<engine::RectTransform> winCard;
    engine::Ref<engine::RectTransform> notice;
    // Canvas units between the framed square and the card beside it, and at the screen's sides.
    float besideGap = 40;

protected:
    // Takes the card's and the notice's places as built for their places under the picture.
    void Start() override;
    void Update() override;

private:
    struct Placement {
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        engine::Vector2 pivot;
        engine::Vector2 anchoredPosition;
    };

    static Placement PlacementOf(const engine::RectTransform& element);
    static void Apply(engine::RectTransform& element, const Placement& placement, float scale);
    // The side of the framed square in canvas units.
    float FramedSide(const engine::Rect& canvasArea) const;
    // Puts the card and the notice under the picture or beside it, and returns the card's scale beside
    // it, or 0 under it. squareRaise is in canvas units.
    float PlaceCard(const engine::Rect& canvasArea, float squareRaise);
    // How far the picture's middle moves, as shares of the screen's width and height.
    engine::Vector2 PictureShift(const engine::Rect& canvasArea, float besideScale) const;

    Placement cardBelow;
    Placement noticeBelow;
    float noticeAboveCard = 0;
};

} // namespace game
