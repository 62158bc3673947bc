/*
 * Draws a picture record as pixels, encodes them as a PNG and replaces the file with it. The
 * sprite is made last, once the file is in place. Failures come back as text in error together
 * with a null sprite.
 */
#include "game/import/PictureSprite.h"

#include "engine/core/NoFollowFile.h"
#include "engine/rendering/Color32.h"
#include "game/import/PngEncoder.h"

#include <system_error>

namespace game {

RgbaImage PictureSprite::Image(const Palette& record) {
    RgbaImage image(record.width(), record.height());
    for (int x = 0; x < record.width(); ++x) {
        const std::vector<std::uint8_t>& column = record.twoGrid[static_cast<std::size_t>(x)].gridElements;
        for (int y = 0; y < record.height(); ++y) {
            // Cells index the palette directly, so the record must be one whose cells all name an
            // entry. The row is flipped because grid rows count from the bottom.
            image.At(x, record.height() - 1 - y) =
                engine::Color32::FromColor(record.palette[column[static_cast<std::size_t>(y)]]);
        }
    }
    return image;
}

engine::SpriteRef PictureSprite::Write(const Palette& record, const std::filesystem::path& file,
                                       std::string& error) {
    // With an error code the call reports failure instead of throwing, and a folder that exists
    // already is no error.
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    if (made) {
        error = "cannot make the folder " + file.parent_path().string() + ": " + made.message();
        return nullptr;
    }
    if (const std::string failed = engine::NoFollowFile::Replace(file, PngEncoder::Encode(Image(record)));
        !failed.empty()) {
        error = "cannot write " + file.string() + ": " + failed;
        return nullptr;
    }
    return std::make_shared<engine::Sprite>(file, record.width(), record.height());
}

} // namespace game
