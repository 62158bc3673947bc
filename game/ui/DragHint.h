#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Shows how to play on the first tutorial picture: a hand presses on the cloud, drags across it and lifts,
// over and over, while the cloud can be turned, until the player's first drag on the drag surface. Then it
// goes, and it does not come back in this run, on that picture or any other.
//
// One stroke of strokeSeconds (real time): the hand fades in at the left, presses (it shrinks a little and
// the touch mark shows at its fingertip), glides across by sweep reference units, lifts and fades out.
class DragHint : public engine::Behaviour {
public:
    // Shown while the hint shows, with the group whose alpha fades each stroke in and out.
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::CanvasGroup> group;
    // Moved and pressed: the point under the fingertip, and the mark shown there while it presses.
    engine::Ref<engine::RectTransform> finger;
    engine::Ref<engine::GameObject> touch;
    float sweep = 440;
    float strokeSeconds = 2.4f;

    bool dragged() const { return hasDragged; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Shows() const;
    void Pose(float stroke);

    bool hasDragged = false;
    float time = 0;
};

} // namespace game
