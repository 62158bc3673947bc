/*
 * Tests text layout with made-up metrics whose widths and heights can be worked out by hand. Wrap
 * splits a text into lines and tells whether its words stayed whole; Layout also picks the font
 * size and places the lines in a box; TextFits answers whether the result stays inside. Lines come
 * back as byte ranges into the source text, so the tests cut the text at those ranges to compare
 * words.
 */
#include "engine/ui/TextLayout.h"
#include "engine/ui/FontMetrics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Every character, space included, half the size wide; lines one and a half sizes apart. At size 20 a
// character is 10 wide and a line 30 high.
struct EvenMetrics : FontMetrics {
    float Advance(char32_t, float size) const override { return size / 2; }
    float LineHeight(float size) const override { return size * 1.5f; }
};

const EvenMetrics even;

// begin and length count bytes, not characters, so a Cyrillic letter takes two of them in UTF-8.
// The text must be the same one that was laid out.
std::vector<std::string> LineTexts(std::string_view text, const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        texts.emplace_back(text.substr(line.begin, line.length));
    }
    return texts;
}

Text Label(std::string words, float fontSize = 20) {
    Text text;
    text.text = std::move(words);
    text.fontSize = fontSize;
    return text;
}

} // namespace

TEST(TextLayout, WrapsAtSpacesAndBreaksOnlyWordsTooWideBetweenCharacters) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
        // False when a word had to be split between characters, even if the lines then fit the
        // width.
        bool whole;
    };
    // At width 100 a line holds ten characters. Spaces at a wrap or at the end are dropped, while
    // leading ones are kept and count: "  indented" is exactly ten. The 21 letters of the long
    // Russian word split into 10, 10 and 1, and the leftover letter shares its line with the next
    // word. At width 0 a line still takes one character, so wrapping moves forward.
    const std::vector<Case> cases{
        {"hello world", 100, {"hello", "world"}, true},
        {"one two three", 100, {"one two", "three"}, true},
        {"exactly10c", 100, {"exactly10c"}, true},
        {"trailing   ", 80, {"trailing"}, true},
        {"  indented text", 100, {"  indented", "text"}, true},
        {"a\n\nb c", 100, {"a", "", "b c"}, true},
        {"abcdefghijklmnopqrstuvwxyz", 100, {"abcdefghij", "klmnopqrst", "uvwxyz"}, false},
        {"Привет мир", 100, {"Привет мир"}, true},
        {"Привет мир", 60, {"Привет", "мир"}, true},
        {"Достопримечательность рядом", 100, {"Достоприме", "чательност", "ь рядом"}, false},
        {"ab", 0, {"a", "b"}, false},
        {"bad \xff\xfe bytes", 40, {"bad", "\xff\xfe", "byte", "s"}, false},
    };
    for (const Case& item : cases) {
        std::vector<TextLine> lines;
        const bool whole = TextLayout::Wrap(item.text, 20, item.width, even, lines);
        EXPECT_EQ(LineTexts(item.text, lines), item.lines) << item.text;
        EXPECT_EQ(whole, item.whole) << item.text;
        for (const TextLine& line : lines) {
            // One character is 10 wide and cannot be split, so the case of width 0 gets that much
            // allowance.
            EXPECT_LE(line.rect.width, std::max(item.width, 10.0f)) << item.text;
        }
    }
    std::vector<TextLine> lines;
    TextLayout::Wrap("one two three", 20, 100, even, lines);
    EXPECT_FLOAT_EQ(lines[0].rect.width, 70) << "a line is as wide as its characters, not its box";
}

// Box 100 x 300 at (1000, 2000); the text makes the lines "one two" (70 wide) and "three" (50 wide), 30
// high each.
TEST(TextLayout, AlignsTheBlockVerticallyAndEachLineHorizontally) {
    struct Case {
        TextAlignment horizontal;
        TextVerticalAlignment vertical;
        float firstLeft;
        float secondLeft;
        float top;
    };
    // Centred, the lines start (100 - 70) / 2 = 15 and (100 - 50) / 2 = 25 in from the left, and
    // the 60 high block starts (300 - 60) / 2 = 120 down. Right and bottom use the whole
    // remainder: 30, 50 and 240.
    const std::vector<Case> cases{
        {TextAlignment::Left, TextVerticalAlignment::Top, 1000, 1000, 2000},
        {TextAlignment::Center, TextVerticalAlignment::Middle, 1015, 1025, 2120},
        {TextAlignment::Right, TextVerticalAlignment::Bottom, 1030, 1050, 2240},
    };
    for (const Case& item : cases) {
        Text text = Label("one two three");
        text.alignment = item.horizontal;
        text.verticalAlignment = item.vertical;
        std::vector<TextLine> lines;
        EXPECT_FLOAT_EQ(TextLayout::Layout(text, {1000, 2000, 100, 300}, 1, even, lines), 20);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_FLOAT_EQ(lines[0].rect.left, item.firstLeft);
        EXPECT_FLOAT_EQ(lines[1].rect.left, item.secondLeft);
        EXPECT_FLOAT_EQ(lines[0].rect.top, item.top);
        EXPECT_FLOAT_EQ(lines[1].rect.top, item.top + 30);
        EXPECT_FLOAT_EQ(lines[1].rect.height, 30);
    }
}

TEST(TextLayout, BestFitTakesTheLargestWholeSizeThatFitsTheBox) {
    struct Case {
        const char* why;
        std::string text;
        // With best fit on, this is the largest size tried, and minFontSize the smallest.
        float fontSize;
        float minFontSize;
        PixelRect box;
        float scale;
        float size;
        std::size_t lines;
    };
    // Twelve characters at half the size each need 12 x 16 / 2 = 96 of the 100 wide box, and 17
    // would need 102. At scale 2 the size found is 20 units, returned as 40 pixels. At the minimum
    // of 30 "one two" is 105 wide, so the three words take a line each.
    const std::vector<Case> cases{
        // At 20 the two lines take 60; at 21 they take 63.
        {"two lines in 60 high", "one two three", 40, 10, {0, 0, 100, 60}, 1, 20, 2},
        {"a long word is shrunk rather than broken", "abcdefghijkl", 40, 10, {0, 0, 100, 1000}, 1, 16, 1},
        {"a text that fits keeps its size", "short", 12.5f, 10, {0, 0, 100, 60}, 1, 12.5f, 1},
        {"sizes are whole canvas units, the result pixels",
         "one two three",
         40,
         10,
         {0, 0, 200, 120},
         2,
         40,
         2},
        {"nothing fits: the minimum, overflowing", "one two three", 40, 30, {0, 0, 100, 10}, 1, 30, 3},
    };
    for (const Case& item : cases) {
        Text text = Label(item.text, item.fontSize);
        text.bestFit = true;
        text.minFontSize = item.minFontSize;
        std::vector<TextLine> lines;
        EXPECT_FLOAT_EQ(TextLayout::Layout(text, item.box, item.scale, even, lines), item.size) << item.why;
        EXPECT_EQ(lines.size(), item.lines) << item.why;
    }
}

TEST(TextLayout, TellsWhetherATextFitsItsBox) {
    struct Case {
        const char* why;
        std::string text;
        bool bestFit;
        PixelRect box;
        bool fits;
    };
    // At size 20 a character is 10 wide and a line 30 high; best fit may go down to 10.
    const std::vector<Case> cases{
        {"two lines filling the height", "one two three", false, {0, 0, 100, 60}, true},
        {"a line more than the height holds", "one two three", false, {0, 0, 100, 59}, false},
        {"a word broken to fit the width", "abcdefghijkl", false, {0, 0, 100, 1000}, false},
        {"a line break past the height", "one\ntwo", false, {0, 0, 100, 30}, false},
        {"best fit finds a smaller size", "one two three", true, {0, 0, 100, 40}, true},
        {"best fit finds none", "one two three four five six", true, {0, 0, 40, 40}, false},
    };
    for (const Case& item : cases) {
        Text text = Label(item.text);
        text.bestFit = item.bestFit;
        EXPECT_EQ(TextLayout::TextFits(text, item.box, 1, even), item.fits) << item.why;
    }
}
