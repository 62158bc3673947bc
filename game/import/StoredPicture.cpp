#include "game/import/StoredPicture.h"

#include "game/import/ImportedPicture.h"
#include "game/picture/PictureRecord.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace game {

namespace {

constexpr char EmptyCell = '.';
// Colours run on from this letter by palette entry, so 16 of them end at 'p'.
constexpr char FirstColour = 'a';

std::string Hex(const engine::Color& colour) {
    // Six digits and the terminator fit as long as the channels lie between 0 and 1.
    char text[8];
    // Rounding rather than truncating brings a channel read back by FromHex to the same byte.
    const auto byte = [](float channel) { return static_cast<unsigned>(std::lround(channel * 255.0f)); };
    std::snprintf(text, sizeof text, "%02x%02x%02x", byte(colour.r), byte(colour.g), byte(colour.b));
    return text;
}

std::optional<engine::Color> FromHex(const std::string& word) {
    // Checked before std::stoul, which would accept a sign or a prefix and throws on a word with
    // no digits. Capitals are refused, as Hex writes none.
    if (word.size() != 6 || word.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return std::nullopt;
    }
    const unsigned long value = std::stoul(word, nullptr, 16);
    const auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xff) / 255.0f; };
    return engine::Color{channel(16), channel(8), channel(0), 1};
}

std::string AtLine(int line, const std::string& what) {
    return "line " + std::to_string(line) + ": " + what;
}

std::optional<std::string> ReadSize(std::istream& lines, int& width, int& height) {
    std::string line;
    std::getline(lines, line);
    std::istringstream words(line);
    constexpr int Largest = ImportedPicture::Sizes.back();
    // A missing line is read as empty and fails here too. The upper limit also bounds what
    // ReadRows allocates.
    if (!(words >> width >> height) || width < 1 || height < 1 || width > Largest || height > Largest) {
        return AtLine(1, "\"" + line + "\" is not a size of 1 to " + std::to_string(Largest) + " a side");
    }
    return std::nullopt;
}

std::optional<std::string> ReadColours(std::istream& lines, Palette& record) {
    std::string line;
    std::getline(lines, line);
    std::istringstream words(line);
    // Entry 0, the empty cell, is not in the text, so it is put back before the colours.
    record.palette = {engine::Color::clear()};
    for (std::string word; words >> word;) {
        const std::optional<engine::Color> colour = FromHex(word);
        if (!colour) {
            return AtLine(2, "\"" + word + "\" is not a colour rrggbb");
        }
        record.palette.push_back(*colour);
    }
    // The count leaves out the empty entry.
    const int colours = static_cast<int>(record.palette.size()) - 1;
    if (colours < 1 || colours > ImportedPicture::MaxColors) {
        return AtLine(2, std::to_string(colours) + " colours; a picture has 1 to " +
                             std::to_string(ImportedPicture::MaxColors));
    }
    return std::nullopt;
}

std::optional<std::string> ReadRows(std::istream& lines, int width, int height, Palette& record) {
    // The cells are allocated up front because the text comes row by row while the record is
    // stored by column. Needs the size and the palette read already.
    record.twoGrid.assign(static_cast<std::size_t>(width), GridElement{std::vector<std::uint8_t>(height)});
    const int colours = static_cast<int>(record.palette.size()) - 1;
    for (int row = 0; row < height; ++row) {
        std::string line;
        const int number = row + 3;
        if (!std::getline(lines, line) || static_cast<int>(line.size()) != width) {
            return AtLine(number, "a row of " + std::to_string(width) + " cells is missing");
        }
        for (int x = 0; x < width; ++x) {
            const char cell = line[static_cast<std::size_t>(x)];
            // '.' gives 0, 'a' gives 1 and 'c' gives 3. With two colours 'c' is refused, and a
            // capital comes out negative.
            const int index = cell == EmptyCell ? 0 : cell - FirstColour + 1;
            if (index < 0 || index > colours) {
                return AtLine(number, std::string("'") + cell + "' names no colour");
            }
            // The first row of text is the top one, which is the highest in the grid.
            record.twoGrid[static_cast<std::size_t>(x)]
                .gridElements[static_cast<std::size_t>(height - 1 - row)] = static_cast<std::uint8_t>(index);
        }
    }
    return std::nullopt;
}

} // namespace

std::string StoredPicture::Write(const Palette& record) {
    std::string text = std::to_string(record.width()) + " " + std::to_string(record.height()) + "\n";
    // Starts at 1 to leave out the empty entry, which ReadColours supplies.
    for (std::size_t entry = 1; entry < record.palette.size(); ++entry) {
        text += (entry == 1 ? "" : " ") + Hex(record.palette[entry]);
    }
    text += "\n";
    // Goes from the highest grid row down, so the text reads the right way up and matches
    // ReadRows.
    for (int y = record.height() - 1; y >= 0; --y) {
        for (int x = 0; x < record.width(); ++x) {
            const int index =
                record.twoGrid[static_cast<std::size_t>(x)].gridElements[static_cast<std::size_t>(y)];
            text += index == 0 ? EmptyCell : static_cast<char>(FirstColour + index - 1);
        }
        text += "\n";
    }
    return text;
}

std::optional<std::string> StoredPicture::Read(const std::string& text, Palette& record) {
    std::istringstream lines(text);
    int width = 0, height = 0;
    // Everything is read into a local record and moved out at the end, so on a fault the caller's
    // record is unchanged.
    Palette read;
    if (std::optional<std::string> fault = ReadSize(lines, width, height)) {
        return fault;
    }
    if (std::optional<std::string> fault = ReadColours(lines, read)) {
        return fault;
    }
    if (std::optional<std::string> fault = ReadRows(lines, width, height, read)) {
        return fault;
    }
    // The lines can each be well formed and the whole still break the rule for pictures, so that
    // is checked last.
    if (std::optional<std::string> fault = PictureRecord::FindFault(read)) {
        return "the picture " + *fault;
    }
    record = std::move(read);
    return std::nullopt;
}

} // namespace game
