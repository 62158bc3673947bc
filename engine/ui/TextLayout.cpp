/*
 * Turns a text into positioned lines in three steps: pick a size, wrap at that size, then place
 * the lines in the box. The private breaker walks one paragraph at a time and pushes each finished
 * line with its byte range and width, and placing then adds position and height, so wrapping has
 * to come first. Best fit runs the same wrapping for each size it tries. The caller's vector
 * serves as scratch space for those trials as well as for the result, which avoids a second
 * buffer.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontMetrics.h"

#include <cmath>

namespace engine {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

// The length counts bytes of the text, so it is what a caller adds to its position to reach the
// next character.
struct Character {
    char32_t codepoint;
    std::size_t length;
};

// The UTF-8 sequence starting at the byte; a malformed or cut-off one is its first byte alone, standing for
// the replacement character. Line breaks and spaces are never inside a sequence, so a decode never crosses
// them.
Character DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codepoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        return {Replacement, 1};
    }
    // Checked before the loop, which would otherwise read past the end of the view.
    if (at + length > text.size()) {
        return {Replacement, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {Replacement, 1};
        }
        // Each continuation byte adds six low bits: E2 82 AC starts as 2, becomes 2 * 64 + 2 =
        // 130, then 130 * 64 + 44 = 8364, which is U+20AC.
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    return {codepoint, length};
}

// Fills lines greedily, one paragraph (text between line breaks) at a time.
class LineBreaker {
public:
    LineBreaker(std::string_view text, float size, float width, const FontMetrics& metrics,
                std::vector<TextLine>& lines)
        : text(text), size(size), width(width), metrics(metrics), lines(lines) {}

    // Returns false when a word had to be broken.
    bool Paragraph(std::size_t begin, std::size_t end) {
        // Starting as an empty range makes an empty or all-space paragraph still emit one line of
        // no length, so blank lines keep their height.
        lineBegin = lineEnd = begin;
        lineWidth = 0;
        lineHasWord = false;
        bool whole = true;
        std::size_t at = begin;
        while (at < end) {
            const std::size_t spaceBegin = at;
            while (at < end && text[at] == ' ') {
                ++at;
            }
            // Trailing spaces end the loop without moving lineEnd, so they count towards neither
            // the line's bytes nor its width.
            if (at == end) {
                break;
            }
            const std::size_t wordBegin = at;
            while (at < end && text[at] != ' ') {
                at += DecodeAt(text, at).length;
            }
            // AddWord stands left of the && because it must run for the remaining words even after
            // one was broken.
            whole = AddWord(spaceBegin, wordBegin, at) && whole;
        }
        Emit();
        return whole;
    }

private:
    bool AddWord(std::size_t spaceBegin, std::size_t wordBegin, std::size_t wordEnd) {
        const float spaces = Measure(spaceBegin, wordBegin);
        const float word = Measure(wordBegin, wordEnd);
        if (lineHasWord) {
            // At width 100, a line of 60 with a space of 10 takes a word of 30 but not one of 31.
            // That word starts a new line, and the spaces before it are left out of both.
            if (lineWidth + spaces + word <= width) {
                lineEnd = wordEnd;
                lineWidth += spaces + word;
                return true;
            }
            Emit();
            lineBegin = wordBegin;
        }
        // The first word of a line; a paragraph's leading spaces stay on its first line.
        lineHasWord = true;
        // The two positions are equal after a wrap or when the paragraph has no leading spaces.
        // Otherwise lineBegin still points at those spaces, so their width has to count.
        lineWidth = lineBegin == wordBegin ? 0 : spaces;
        if (lineWidth + word <= width) {
            lineEnd = wordEnd;
            lineWidth += word;
            return true;
        }
        BreakWord(wordBegin, wordEnd);
        return false;
    }

    // Each line takes at least one character, so a box narrower than one still makes progress.
    void BreakWord(std::size_t wordBegin, std::size_t wordEnd) {
        for (std::size_t at = wordBegin; at < wordEnd;) {
            const Character character = DecodeAt(text, at);
            const float advance = metrics.Advance(character.codepoint, size);
            // With a width of 25 and advances of 10, "abcde" gives "ab" and "cd". Requiring at >
            // lineBegin stops an oversized first character from emitting empty lines.
            if (lineWidth + advance > width && at > lineBegin) {
                lineEnd = at;
                Emit();
                lineBegin = at;
                lineWidth = 0;
            }
            lineWidth += advance;
            at += character.length;
        }
        // The tail stays open instead of being emitted, so the next word may still join it; in the
        // example "e" is left with a width of 10.
        lineEnd = wordEnd;
    }

    // Only the width is known here; Place reads it to align the line and fills in the rest.
    void Emit() { lines.push_back({lineBegin, lineEnd - lineBegin, {0, 0, lineWidth, 0}}); }

    float Measure(std::size_t begin, std::size_t end) const {
        float sum = 0;
        for (std::size_t at = begin; at < end;) {
            const Character character = DecodeAt(text, at);
            sum += metrics.Advance(character.codepoint, size);
            at += character.length;
        }
        return sum;
    }

    // The breaker borrows the text, metrics and lines, so all three must outlive it.
    std::string_view text;
    float size;
    float width;
    const FontMetrics& metrics;
    std::vector<TextLine>& lines;
    std::size_t lineBegin = 0;
    std::size_t lineEnd = 0;
    float lineWidth = 0;
    bool lineHasWord = false;
};

} // namespace

float TextLayout::Layout(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                         std::vector<TextLine>& lines) {
    const float size = FontSize(text, box, scale, metrics, lines);
    // Wraps again even after a best fit, because the last size tried need not be the one chosen.
    Wrap(text.text, size, box.width, metrics, lines);
    Place(text, box, metrics.LineHeight(size), lines);
    return size;
}

bool TextLayout::TextFits(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics) {
    std::vector<TextLine> lines;
    return Fits(text.text, FontSize(text, box, scale, metrics, lines), box, metrics, lines);
}

bool TextLayout::Wrap(std::string_view text, float size, float width, const FontMetrics& metrics,
                      std::vector<TextLine>& lines) {
    lines.clear();
    LineBreaker breaker(text, size, width, metrics, lines);
    bool whole = true;
    for (std::size_t begin = 0;;) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        whole = breaker.Paragraph(begin, end) && whole;
        // Testing the end after the paragraph gives an empty text one empty line, and "a\n" two
        // lines, the second empty.
        if (end == text.size()) {
            return whole;
        }
        begin = end + 1;
    }
}

float TextLayout::FontSize(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                           std::vector<TextLine>& lines) {
    return text.bestFit ? BestFitSize(text, box, scale, metrics, lines) : text.fontSize * scale;
}

bool TextLayout::Fits(std::string_view text, float size, const PixelRect& box, const FontMetrics& metrics,
                      std::vector<TextLine>& lines) {
    const bool whole = Wrap(text, size, box.width, metrics, lines);
    // A hair of tolerance, so a box made to hold exactly n lines holds them.
    return whole && static_cast<float>(lines.size()) * metrics.LineHeight(size) <= box.height * 1.0001f;
}

// The fit is searched by halving over whole canvas sizes: a smaller size never needs more room.
float TextLayout::BestFitSize(const Text& text, const PixelRect& box, float scale, const FontMetrics& metrics,
                              std::vector<TextLine>& lines) {
    const float largest = text.fontSize;
    // A minimum above fontSize is lowered to it, so the result never exceeds fontSize.
    const float smallest = text.minFontSize < largest ? text.minFontSize : largest;
    if (Fits(text.text, largest * scale, box, metrics, lines)) {
        return largest * scale;
    }
    // Returned untested when no tried size fits, and may be fractional, unlike the sizes the
    // search tries.
    float best = smallest;
    int low = static_cast<int>(std::ceil(smallest));
    // The largest size has already failed, so the search stops below it: 48 gives 47, and 47.5
    // also gives 47. From 10 to 47, with 30 the largest that fits, it tries 28, 38, 33, 30 and 31
    // and keeps 30.
    int high = static_cast<int>(std::ceil(largest)) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (Fits(text.text, static_cast<float>(middle) * scale, box, metrics, lines)) {
            best = static_cast<float>(middle);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best * scale;
}

void TextLayout::Place(const Text& text, const PixelRect& box, float lineHeight,
                       std::vector<TextLine>& lines) {
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    float top = box.top;
    if (text.verticalAlignment == TextVerticalAlignment::Middle) {
        // Three lines of 20 in a box of 100 start 20 down. A block taller than the box makes this
        // negative, so it overflows equally above and below.
        top += (box.height - blockHeight) * 0.5f;
    } else if (text.verticalAlignment == TextVerticalAlignment::Bottom) {
        top += box.height - blockHeight;
    }
    for (TextLine& line : lines) {
        float left = box.left;
        if (text.alignment == TextAlignment::Center) {
            left += (box.width - line.rect.width) * 0.5f;
        } else if (text.alignment == TextAlignment::Right) {
            left += box.width - line.rect.width;
        }
        line.rect = {left, top, line.rect.width, lineHeight};
        top += lineHeight;
    }
}

} // namespace engine
