#include "game/picture/PictureDataBase.h"

#include "engine/runtime/Log.h"

#include <algorithm>
#include <optional>
#include <string>

namespace game {

namespace {

// Cuts a channel down to a multiple of divideNum hundredths, truncating, in 32-bit float arithmetic.
float ReduceChannel(float channel, int divideNum) {
    int hundredths = static_cast<int>(channel * 100.0f);
    hundredths = hundredths / divideNum * divideNum;
    return static_cast<float>(hundredths) / 100.0f;
}

// A texel below full opacity reduces to the clear colour: it becomes an empty cell.
engine::Color Reduce(engine::Color color, int divideNum) {
    if (color.a < 1.0f) {
        return engine::Color::clear();
    }
    return {ReduceChannel(color.r, divideNum), ReduceChannel(color.g, divideNum),
            ReduceChannel(color.b, divideNum), 1.0f};
}

std::string PictureName(std::size_t picture, const engine::Sprite& sprite) {
    return "picture " + std::to_string(picture) + " (sprite " + sprite.texturePath.string() + ")";
}

// The index of the colour in the palette, appending it when it is new. An index past 255 wraps; the record
// check refuses such a palette.
std::uint8_t IndexOf(std::vector<engine::Color>& palette, engine::Color color) {
    const auto found = std::find(palette.begin(), palette.end(), color);
    if (found == palette.end()) {
        palette.push_back(color);
        return static_cast<std::uint8_t>(palette.size() - 1);
    }
    return static_cast<std::uint8_t>(found - palette.begin());
}

// The palette gets its colours in the order they first appear, column by column from the left, each from
// the bottom; entry 0 is the clear colour.
void Rebuild(Palette& record, const Texture& texture) {
    const int divideNum = std::max(record.divideNum, 1);
    record.palette = {engine::Color::clear()};
    record.twoGrid.assign(static_cast<std::size_t>(texture.width()), {});
    for (int x = 0; x < texture.width(); ++x) {
        for (int y = 0; y < texture.height(); ++y) {
            const std::uint8_t index = IndexOf(record.palette, Reduce(texture.Texel(x, y), divideNum));
            record.twoGrid[static_cast<std::size_t>(x)].gridElements.push_back(index);
        }
    }
}

// Rebuilds the record from its sprite; answers why it cannot, or nothing.
std::optional<std::string> GenerateRecord(std::size_t picture, Palette& record,
                                          const TextureLoader& loadTexture) {
    if (!record.sprite) {
        return "picture " + std::to_string(picture) + " has no sprite";
    }
    const std::string name = PictureName(picture, *record.sprite);
    const TextureRead read = loadTexture(*record.sprite);
    if (!read.texture) {
        return name + " cannot be read: " + read.error;
    }
    if (const std::optional<std::string> fault =
            PictureRecord::FindSizeFault(read.texture->width(), read.texture->height())) {
        return name + " " + *fault;
    }
    Rebuild(record, *read.texture);
    if (const std::optional<std::string> fault = PictureRecord::FindFault(record)) {
        return name + " " + *fault;
    }
    return std::nullopt;
}

} // namespace

DataResult PictureDataBase::Generate(const TextureLoader& loadTexture) {
    std::vector<Palette> generated = pictures;
    for (std::size_t picture = 0; picture < generated.size(); ++picture) {
        if (const std::optional<std::string> fault =
                GenerateRecord(picture, generated[picture], loadTexture)) {
            return DataResult::Failure(*fault);
        }
    }
    for (Palette& record : generated) {
        if (record.divideNum == 0) {
            record.divideNum = 1;
            engine::Log::Warning("Коефициент деления равен нулю!");
        }
    }
    pictures = std::move(generated);
    return {};
}

} // namespace game
