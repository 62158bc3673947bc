/*
 * Compares a frame's size, background, banner and draw lists with the ones kept, and keeps the new
 * values when something differs. The world's vertices and runs are not stored here: KeepLists has
 * to swap them in before the batch builds the next frame.
 */
#include "engine/sdl/SdlDrawnFrame.h"

#include <algorithm>

namespace engine {

namespace {

template <class Item> bool Same(const std::vector<Item>& known, std::span<const Item> now) {
    return std::equal(known.begin(), known.end(), now.begin(), now.end());
}

} // namespace

bool SdlDrawnFrame::Changes(const SpriteBatch& sprites, Color32 frameBackground,
                            std::span<const UiItem> frameItems, const AdOverlay::View& overlay,
                            int frameWidth, int frameHeight) {
    std::optional<std::string> frameBanner;
    if (overlay.banner) {
        frameBanner = overlay.banner->adUnitId;
    }
    // The single values are compared first, so the lists are walked only when those match.
    const bool same = known && !overlay.fullScreen && frameWidth == width && frameHeight == height &&
                      frameBackground == background && frameBanner == banner &&
                      Same<SpriteVertex>(vertices, sprites.vertices()) &&
                      Same<SpriteRun>(runs, sprites.runs()) && Same<UiItem>(items, frameItems);
    if (same) {
        return false;
    }
    known = true;
    background = frameBackground;
    items.assign(frameItems.begin(), frameItems.end());
    banner = std::move(frameBanner);
    width = frameWidth;
    height = frameHeight;
    return true;
}

} // namespace engine
