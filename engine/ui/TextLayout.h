#pragma once

#include "engine/ui/PixelRect.h"
#include "engine/ui/Text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class FontMetrics;

// One laid-out line: the bytes [begin, begin + length) of the text, and the box it takes in drawing
// pixels, as wide as its characters' advances and as high as the font's line height.
struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    PixelRect rect;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

// Lays a Text out in a box, for the interface batch and for tests.
//   Breaking: a line break always starts a new line; otherwise a line takes words while they fit the box's
//             width and breaks at the spaces between words, which belong to no line (spaces at the start
//             of a paragraph stay). A word wider than the box on its own is broken between characters,
//             never inside one (UTF-8 sequences stay whole; a malformed byte counts as one character).
//   Size:     the text's fontSize times the canvas scale; with bestFit the largest whole canvas size from
//             minFontSize to fontSize that fits (no word broken, all lines within the box's height), or
//             minFontSize when none does. Texts that do not fit overflow the box vertically.
//   Place:    lines stack downwards by the line height, the block aligned in the box vertically and each
//             line horizontally.
class TextLayout {
public:
    // Replaces lines (keeping their capacity) with the layout of text.text in box, at scale drawing pixels
    // per canvas unit, and returns the font size in drawing pixels.
    static float Layout(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                        std::vector<TextLine>& lines);

    // Whether the text, at the size Layout gives it in box, keeps every word whole and its lines within the
    // box's height; false when it overflows the box.
    static bool TextFits(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics);

    // Breaks text into lines no wider than width at the size; the rectangles get only their widths.
    // Returns false when a word had to be broken.
    static bool Wrap(std::string_view text, float size, float width, const FontMetrics& metrics,
                     std::vector<TextLine>& lines);

private:
    static float FontSize(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                          std::vector<TextLine>& lines);
    static bool Fits(std::string_view text, float size, const PixelRect& box, const FontMetrics& metrics,
                     std::vector<TextLine>& lines);
    static float BestFitSize(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                             std::vector<TextLine>& lines);
    static void Place(const Text& text, const PixelRect& box, float lineHeight, std::vector<TextLine>& lines);
};

} // namespace engine
