#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// A puzzle set's entry in the gallery: a button that reads "PLAY" while a part is left, and "COLLECTED",
// with the finished picture shown, once every part is done. Tapping it opens the set.
class PuzzlePreview : public engine::Behaviour {
public:
    // The set's index in PuzzleScreen's puzzleSets. An index outside them names no set: the preview reads
    // "PLAY" and opens the first set.
    int puzzleIndex = 0;
    // Its image and its child "Text" show the state.
    engine::Ref<engine::Button> previewButton;
    engine::SpriteRef collectedSprite;
    engine::SpriteRef playSprite;
    // Active only when the set is complete.
    engine::Ref<engine::Image> collectedImage;

    void RefreshPreview();
    void OnPreviewTapped();

protected:
    void Start() override;
};

} // namespace game
