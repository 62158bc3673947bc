/*
 * Parse walks the text once, moving from header to legend to grid, and keeps the grid rows as
 * views into the caller's text until DrawGrid turns them into texels. The helpers report a fault
 * by throwing through Fail, and Parse catches it and hands it back as the error text. Pieces cuts
 * the image without checking it again, as Parse has already refused a grid that does not divide
 * evenly.
 */
#include "tools/PixelArt.h"

#include <cctype>
#include <map>
#include <sstream>

namespace tools {

namespace {

// Not derived from std::exception, so a handler for that type does not stop it: a helper that can
// Fail has to run inside Parse's try block.
struct SourceFault {
    std::string message;
};

[[noreturn]] void Fail(int line, const std::string& message) {
    throw SourceFault{"line " + std::to_string(line) + ": " + message};
}

// Also drops the '\r' of a CRLF line ending, which would otherwise keep "grid" from being
// recognised and make each row one wider.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    // std::tolower is undefined for a negative char, hence the unsigned cast.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// "#RRGGBB" as an opaque colour.
engine::Color ParseColor(std::string_view text, int line) {
    if (text.size() != 7 || text[0] != '#') {
        Fail(line, "a colour is written #RRGGBB");
    }
    float channels[3];
    for (int channel = 0; channel < 3; ++channel) {
        const int high = HexDigit(text[1 + 2 * channel]);
        const int low = HexDigit(text[2 + 2 * channel]);
        if (high < 0 || low < 0) {
            Fail(line, "a colour is written #RRGGBB");
        }
        // For #d83a2e the red digits are 13 and 8: 13 * 16 + 8 = 216, and 216 / 255 is about
        // 0.847.
        channels[channel] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], 1.0f};
}

// "parts CxR" with whole numbers of at least 1.
void ParseParts(std::string_view text, int line, PixelArt& art) {
    std::istringstream in{std::string(text)};
    std::string word;
    char times = 0;
    // The stream splits "2x2" into 2, 'x' and 2. The last read must fail, so that "parts 2x2 3" is
    // refused.
    if (!(in >> word >> art.partColumns >> times >> art.partRows) || times != 'x' || art.partColumns < 1 ||
        art.partRows < 1 || (in >> word)) {
        Fail(line, "parts are written \"parts 2x2\"");
    }
}

// "c #RRGGBB", optionally followed by a note.
void ParseLegendEntry(std::string_view text, int line, std::map<char, engine::Color>& legend) {
    if (text.size() < 3 || text[1] != ' ' || text[0] == '.' || text[0] == ' ') {
        Fail(line, "a legend entry is a character other than '.', a space and #RRGGBB");
    }
    if (legend.contains(text[0])) {
        Fail(line, std::string("'") + text[0] + "' is in the legend twice");
    }
    // In "k #2b1a12 outline" the next space is at 9, so 9 - 2 = 7 characters are taken. With no
    // note, find gives npos and substr stops at the end of the line.
    const std::string_view colour = text.substr(2, text.find(' ', 2) - 2);
    legend[text[0]] = ParseColor(colour, line);
}

game::Texture DrawGrid(const std::vector<std::string_view>& rows, int firstRowLine,
                       const std::map<char, engine::Color>& legend) {
    if (rows.empty()) {
        Fail(firstRowLine, "the grid is empty");
    }
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    game::Texture image(width, height);
    for (int row = 0; row < height; ++row) {
        const int line = firstRowLine + row;
        if (static_cast<int>(rows[row].size()) != width) {
            Fail(line, "row is " + std::to_string(rows[row].size()) + " wide, the first row " +
                           std::to_string(width));
        }
        for (int x = 0; x < width; ++x) {
            const char cell = rows[row][x];
            if (cell == '.') {
                continue;
            }
            auto colour = legend.find(cell);
            if (colour == legend.end()) {
                Fail(line, std::string("'") + cell + "' is not in the legend");
            }
            // Row 0 is the top of the drawing but texture rows run from the bottom: in a grid 3
            // high, row 0 goes to y = 2.
            image.SetTexel(x, height - 1 - row, colour->second);
        }
    }
    return image;
}

} // namespace

PixelArtRead PixelArt::Parse(std::string_view text) {
    enum class Section { Header, Legend, Grid };
    Section section = Section::Header;
    PixelArt art;
    std::map<char, engine::Color> legend;
    std::vector<std::string_view> rows;
    int gridLine = 0;
    int lineNumber = 0;
    try {
        std::size_t start = 0;
        while (start < text.size()) {
            // The last line may lack its '\n': npos then becomes text.size(), and the next start
            // lies past the end.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            const std::string_view line = TrimEnd(text.substr(start, end - start));
            start = end + 1;
            ++lineNumber;
            // A blank line inside the grid is kept as a row of width 0, so that DrawGrid refuses a
            // gap between rows; blank rows at the end are removed after the loop.
            if (line.starts_with("//") || (line.empty() && section != Section::Grid)) {
                continue;
            }
            if (section == Section::Grid) {
                rows.push_back(line);
            } else if (line == "legend") {
                section = Section::Legend;
            } else if (line == "grid") {
                section = Section::Grid;
                gridLine = lineNumber + 1;
            } else if (section == Section::Header && line.starts_with("parts ")) {
                ParseParts(line, lineNumber, art);
            } else if (section == Section::Legend) {
                ParseLegendEntry(line, lineNumber, legend);
            } else {
                Fail(lineNumber, "expected \"parts CxR\", \"legend\" or \"grid\"");
            }
        }
        if (section != Section::Grid) {
            Fail(lineNumber, "there is no grid");
        }
        while (!rows.empty() && rows.back().empty()) {
            rows.pop_back();
        }
        art.image = DrawGrid(rows, gridLine, legend);
        // Neither count can be 0 here: both default to 1 and ParseParts refuses less. With parts
        // 2x2 a 6x4 grid gives pieces of 3x2, while a 7x4 grid is refused.
        if (art.image.width() % art.partColumns != 0 || art.image.height() % art.partRows != 0) {
            Fail(gridLine, "the grid does not divide into " + std::to_string(art.partColumns) + "x" +
                               std::to_string(art.partRows) + " equal parts");
        }
    } catch (const SourceFault& fault) {
        return {std::nullopt, fault.message};
    }
    return {std::move(art), {}};
}

std::vector<game::Texture> PixelArt::Pieces() const {
    const int pieceWidth = image.width() / partColumns;
    const int pieceHeight = image.height() / partRows;
    std::vector<game::Texture> pieces;
    for (int partRow = 0; partRow < partRows; ++partRow) {
        for (int partColumn = 0; partColumn < partColumns; ++partColumn) {
            game::Texture piece(pieceWidth, pieceHeight);
            const int left = partColumn * pieceWidth;
            // Part row 0 is the top one: in an image 4 high with 2 part rows it starts at (2 - 1 -
            // 0) * 2 = 2, and the second at 0.
            const int bottom = (partRows - 1 - partRow) * pieceHeight;
            for (int x = 0; x < pieceWidth; ++x) {
                for (int y = 0; y < pieceHeight; ++y) {
                    piece.SetTexel(x, y, image.Texel(left + x, bottom + y));
                }
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

} // namespace tools
