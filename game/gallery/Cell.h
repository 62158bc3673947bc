#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gameplay/LevelCell.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

struct Palette;

// The face a gallery cell shows, which also decides what a tap on it does. At namespace scope because the
// gallery's other classes read it too.
enum class CellState { Open = 0, Locked = 1, Completed = 2 };

// One picture button of the gallery, standing for the picture of the gallery database at its index. Its face
// follows the save store: the finished sprite once the picture is complete, a lock with the watched and
// needed ad counts while it still needs rewarded ads, otherwise the picture's number (index + 1).
//
// Tapping it starts the level, shows the finished picture on the win screen, or asks for a rewarded ad
// towards opening a locked picture.
//
// The faces are set in the editor: openGroup's object carries a Text for the number, lockGroup has a child
// object "Text" with a Text for the counts and must be active from the start, completeGroup's object
// carries an Image for the sprite.
class Cell : public LevelCell {
public:
    engine::Ref<engine::CanvasGroup> openGroup;
    engine::Ref<engine::CanvasGroup> lockGroup;
    engine::Ref<engine::CanvasGroup> completeGroup;

    // Stores the index and redraws the face from the save store. An index outside the gallery database, or
    // a face missing from the editor wiring, is logged with the cell's name and leaves the face as it was.
    void Refresh(int index);
    void RefreshCurrent() override;
    // Records the picture as solved; the face changes at the next refresh.
    void MarkCompleted() override;

    CellState state() const { return currentState; }
    int index() const { return pictureIndex; }

    // The click handler of the cell's button: plays an open picture, shows a completed one on the win
    // screen turned to its solution, and asks for a rewarded ad to open a locked one.
    void OnCellTapped();
    // The reward of an ad watched for a locked picture: one more towards opening it.
    void OnUnlockAdWatched();

protected:
    // Binds OnCellTapped to the button on the same object.
    void Start() override;

private:
    void PlayPicture();
    void ShowFinishedPicture();
    const Palette* FindPicture(int index) const;
    bool FacesWired() const;
    engine::Text* OpenLabel() const;
    engine::Text* LockLabel() const;
    void ShowCompleted(const Palette& picture);
    void ShowLocked(int watched, int needed);
    void ShowOpen();

    int pictureIndex = 0;
    CellState currentState = CellState::Open;
};

} // namespace game
