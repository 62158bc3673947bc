#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"
#include "game/gallery/PuzzleController.h"

#include <vector>

namespace game {

class PuzzlePreview;

// The puzzle-set screen: one set on view at a time, opened from its preview in the gallery. Leaving it
// redraws the preview with the progress made and hides the set once the gallery is back.
class PuzzleScreen : public Singleton<PuzzleScreen> {
public:
    engine::Ref<engine::Button> backButton;
    // All sets, in index order; their objects start inactive.
    std::vector<engine::Ref<PuzzleController>> puzzleSets;

    // Hides the set on view, if any, and shows the preview's; a preview whose index is outside the sets,
    // past their end or below 0, opens the first.
    void OpenPuzzleSet(PuzzlePreview& preview);
    void OnBackPressed();
    void ReturnToGallery();
    void HideCurrentSet();
    int currentSet() const { return currentSetIndex; }
    // The set at the index; none for an index outside the sets, or a set already gone.
    PuzzleController* SetAt(int index) const;

protected:
    void Start() override;

private:
    engine::Ref<PuzzlePreview> currentPreview;
    int currentSetIndex = 0;
};

} // namespace game
