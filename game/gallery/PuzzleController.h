#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

// One puzzle set: a larger picture cut into parts, each a picture of the puzzle database played like a
// gallery level. A part's button stays see-through, with its plus sign, until its picture is solved; then it
// shows the piece and no longer reacts. A part's done flag is saved under "Puzzle{0}Part{1}" with the set's
// index and the part's position in parts, both when it is read and when it is written, so a part shows as
// solved whatever its picture index.
class PuzzleController : public engine::Behaviour {
public:
    struct Part {
        // Its image shows the piece; its child "TextPlus" carries the plus sign.
        engine::Ref<engine::Button> button;
        // The part's picture in the puzzle database.
        int indexElement = 0;
    };

    std::vector<Part> parts;
    // Active while any part is not done.
    engine::Ref<engine::GameObject> incompleteMarker;

    // Stores the set's index and redraws every part and the marker from the save store.
    void Refresh(int setIndex);
    // Starts the level of the part at that position; its solve marks the part and redraws the set.
    void StartPart(int position);
    void MarkPartDone(int position);
    int index() const { return puzzleIndex; }

protected:
    // Binds each part's button to StartPart with its position.
    void Start() override;

private:
    int puzzleIndex = 0;
};

} // namespace game
