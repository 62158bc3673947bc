#include "game/picture/PictureDataBase.h"

#include "engine/runtime/Log.h"

#include <algorithm>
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

// Counts what the texture would need after reduction, stopping once a limit is passed.
DataResult CheckLimits(const Texture& texture, int divideNum, const std::string& pictureName) {
    std::vector<engine::Color> colors;
    int pixels = 0;
    for (int x = 0; x < texture.width(); ++x) {
        for (int y = 0; y < texture.height(); ++y) {
            const engine::Color reduced = Reduce(texture.Texel(x, y), std::max(divideNum, 1));
            if (reduced.a == 0.0f) {
                continue;
            }
            if (++pixels > PictureDataBase::MaxPixels) {
                return DataResult::Failure(pictureName + " has more than " +
                                           std::to_string(PictureDataBase::MaxPixels) + " opaque pixels");
            }
            if (std::find(colors.begin(), colors.end(), reduced) == colors.end()) {
                colors.push_back(reduced);
                if (static_cast<int>(colors.size()) > PictureDataBase::MaxColors) {
                    return DataResult::Failure(pictureName + " has more than " +
                                               std::to_string(PictureDataBase::MaxColors) +
                                               " colours after reduction by " + std::to_string(divideNum));
                }
            }
        }
    }
    return {};
}

} // namespace

DataResult PictureDataBase::Generate(const TextureLoader& loadTexture) {
    DataResult read = ReadTextures(loadTexture);
    if (!read.ok) {
        return read;
    }
    ClearAll();
    BuildPalettes();
    BuildGrids();
    textures.clear();
    return {};
}

DataResult PictureDataBase::ReadTextures(const TextureLoader& loadTexture) {
    std::vector<Texture> read;
    for (std::size_t picture = 0; picture < pictures.size(); ++picture) {
        const Palette& record = pictures[picture];
        if (!record.sprite) {
            return DataResult::Failure("picture " + std::to_string(picture) + " has no sprite");
        }
        const std::string name = PictureName(picture, *record.sprite);
        TextureRead texture = loadTexture(*record.sprite);
        if (!texture.texture) {
            return DataResult::Failure(name + " cannot be read: " + texture.error);
        }
        DataResult limits = CheckLimits(*texture.texture, record.divideNum, name);
        if (!limits.ok) {
            return limits;
        }
        read.push_back(std::move(*texture.texture));
    }
    textures = std::move(read);
    return {};
}

void PictureDataBase::ClearAll() {
    for (Palette& record : pictures) {
        record.palette.clear();
        record.twoGrid.clear();
    }
}

void PictureDataBase::BuildPalettes() {
    for (int picture = 0; picture < static_cast<int>(pictures.size()); ++picture) {
        pictures[picture].palette.push_back(engine::Color::clear());
        BuildPalette(picture);
    }
}

void PictureDataBase::BuildPalette(int picture) {
    const Texture& texture = textures[picture];
    for (int x = 0; x < texture.width(); ++x) {
        for (int y = 0; y < texture.height(); ++y) {
            AddPaletteColor(picture, x, y);
        }
    }
}

void PictureDataBase::AddPaletteColor(int picture, int x, int y) {
    const engine::Color color = Quantize(textures[picture].Texel(x, y), picture);
    if (color.a != 0.0f && !PaletteContains(picture, color)) {
        pictures[picture].palette.push_back(color);
    }
}

bool PictureDataBase::PaletteContains(int picture, engine::Color color) const {
    const std::vector<engine::Color>& palette = pictures[picture].palette;
    return std::find(palette.begin(), palette.end(), color) != palette.end();
}

engine::Color PictureDataBase::Quantize(engine::Color color, int picture) {
    Palette& record = pictures[picture];
    if (record.divideNum == 0) {
        record.divideNum = 1;
        engine::Log::Warning("Коефициент деления равен нулю!");
    }
    return Reduce(color, record.divideNum);
}

void PictureDataBase::BuildGrids() {
    for (int picture = 0; picture < static_cast<int>(pictures.size()); ++picture) {
        BuildGrid(picture);
    }
}

void PictureDataBase::BuildGrid(int picture) {
    const Texture& texture = textures[picture];
    for (int x = 0; x < texture.width(); ++x) {
        pictures[picture].twoGrid.emplace_back();
        for (int y = 0; y < texture.height(); ++y) {
            AddGridCell(picture, x, y);
        }
    }
}

void PictureDataBase::AddGridCell(int picture, int x, int y) {
    const engine::Color color = Quantize(textures[picture].Texel(x, y), picture);
    pictures[picture].twoGrid[x].gridElements.push_back(PaletteIndexOf(picture, color));
}

std::uint8_t PictureDataBase::PaletteIndexOf(int picture, engine::Color color) const {
    const std::vector<engine::Color>& palette = pictures[picture].palette;
    for (std::size_t index = 0; index < palette.size(); ++index) {
        if (palette[index] == color) {
            return static_cast<std::uint8_t>(index);
        }
    }
    return 0;
}

} // namespace game
