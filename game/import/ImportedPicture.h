#pragma once

#include "game/import/ImportFault.h"
#include "game/import/RgbaImage.h"
#include "game/picture/Palette.h"

#include <array>
#include <variant>

namespace game {

// A player's image made into a picture record: scaled down by area (AreaScaler) so that its longer side
// has the size picked, its colours cut to a pixel-art palette (ColorReducer), pixels under half alpha left
// empty. The record is a picture like the gallery's, held to PictureRecord's rule, with no sprite yet.
class ImportedPicture {
public:
    // The longer side's squares the player picks from: small, medium and large. The largest fills the
    // builder's pool.
    static constexpr std::array<int, 3> Sizes{24, 40, 64};
    static constexpr int MaxColors = 16;

    // The record, or the refusal: Transparent when no pixel stays opaque at that size, SingleColour when
    // those that do are all one colour. An image smaller than the size keeps its own.
    static std::variant<Palette, ImportFault> Make(const RgbaImage& image, int longerSide);
};

} // namespace game
