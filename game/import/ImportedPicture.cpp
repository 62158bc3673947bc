/*
 * Turns decoded pixels into a picture record in one pass: the target size is worked out, the image
 * is scaled, its colours are reduced, and the indices are laid out as grid columns. Scaling comes
 * before reducing, so the palette is chosen from the pixels the picture will really have.
 */
#include "game/import/ImportedPicture.h"

#include "game/import/AreaScaler.h"
#include "game/import/ColorReducer.h"
#include "game/picture/PictureRecord.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// The other side keeps the image's proportions, and is at least one square.
int Scaled(int side, int longest, int target) {
    // An image of 4000 x 3000 with a target of 64 gives 64 and 48. One of 1000 x 3 with a target
    // of 24 gives 0.07 for the short side, which rounds to 0 and is raised to 1. The product is
    // taken in double, so it cannot overflow int.
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * target / longest)));
}

engine::Color ToColor(engine::Color32 colour) {
    return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1};
}

// Grid rows count from the bottom, the image's rows from the top.
Palette Record(const ColorReducer::Reduced& reduced, int width, int height) {
    Palette record;
    // Entry 0 is the empty cell, so the reduced colours start at 1.
    record.palette.push_back(engine::Color::clear());
    for (const engine::Color32 colour : reduced.palette) {
        record.palette.push_back(ToColor(colour));
    }
    record.twoGrid.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        std::vector<std::uint8_t>& column = record.twoGrid[static_cast<std::size_t>(x)].gridElements;
        for (int y = 0; y < height; ++y) {
            // Grid row 0 reads the image's last row, height - 1.
            const int index = reduced.indices[static_cast<std::size_t>(height - 1 - y) * width + x];
            // Clear is -1, so adding 1 sends it to entry 0 and colour 0 to entry 1. With MaxColors
            // at 16 the result fits a byte.
            column.push_back(static_cast<std::uint8_t>(index + 1));
        }
    }
    return record;
}

} // namespace

std::variant<Palette, ImportFault> ImportedPicture::Make(const RgbaImage& image, int longerSide) {
    const int longest = std::max(image.width, image.height);
    // Capping the target at the image's own longer side keeps a small image from being enlarged.
    const int target = std::min(longerSide, longest);
    const int width = Scaled(image.width, longest, target);
    const int height = Scaled(image.height, longest, target);
    const ColorReducer::Reduced reduced =
        ColorReducer::Reduce(AreaScaler::Scale(image, width, height), MaxColors);
    if (reduced.palette.empty()) {
        return ImportFault{ImportRefusal::Transparent, "no pixel of it is opaque at " +
                                                           std::to_string(width) + " x " +
                                                           std::to_string(height)};
    }
    if (reduced.palette.size() == 1) {
        return ImportFault{ImportRefusal::SingleColour, "it is all one colour"};
    }
    Palette record = Record(reduced, width, height);
    if (const std::optional<std::string> fault = PictureRecord::FindFault(record)) {
        return ImportFault{ImportRefusal::Damaged, "its picture " + *fault};
    }
    return record;
}

} // namespace game
