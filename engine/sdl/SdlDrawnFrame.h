#pragma once

#include "engine/platform/AdOverlay.h"
#include "engine/rendering/Color32.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/ui/UiBatch.h"

#include <span>
#include <vector>

namespace engine {

// The draw lists of the last frame the backend drew: the world's quads, the background, the interface's
// items and the ad overlay's banner. A frame that would draw the same is not drawn again.
class SdlDrawnFrame {
public:
    // Before the batch builds the next frame: the lists of the frame just built move here (swapped, not
    // copied: a whole picture's quads are hundreds of kilobytes, moved on every frame of a drag).
    void KeepLists(SpriteBatch& sprites) { sprites.SwapLists(vertices, runs); }
    // True when what the frame would draw differs from the frame kept, whose interface and overlay are then
    // this one's. A full-screen ad counts as changed: its countdown moves on its own.
    bool Changes(const SpriteBatch& sprites, Color32 background, std::span<const UiItem> items,
                 const AdOverlay::View& overlay, int width, int height);
    // The next frame is drawn whatever it shows: the window was exposed or resized.
    void Forget() { known = false; }

private:
    bool known = false;
    std::vector<SpriteVertex> vertices;
    std::vector<SpriteRun> runs;
    Color32 background;
    std::vector<UiItem> items;
    std::optional<std::string> banner;
    int width = 0;
    int height = 0;
};

} // namespace engine
