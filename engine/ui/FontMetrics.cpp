/*
 * Answers text layout's questions about character widths and line spacing, from installed metrics
 * or from a built-in approximation while none are installed. The approximation sorts a character
 * into a width class and multiplies that class's em width by the font size, so results grow
 * linearly with size.
 */
#include "engine/ui/FontMetrics.h"

#include <string_view>

namespace engine {

namespace {

bool OneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

// DejaVu Sans averages per class, in ems, measured from the font.
class ApproximateMetrics : public FontMetrics {
public:
    float Advance(char32_t character, float size) const override { return Ems(character) * size; }
    float LineHeight(float size) const override { return 1.165f * size; }

private:
    static float Ems(char32_t character) {
        if (character == U' ') {
            return 0.318f;
        }
        if (OneOf(character, U".,:;!'|iljtfrI")) {
            return 0.33f;
        }
        if (OneOf(character, U"?-()\"/")) {
            return 0.41f;
        }
        if (character >= U'0' && character <= U'9') {
            return 0.636f;
        }
        // Must come before the capitals test, which would also match M, W and the wide Cyrillic
        // capitals: M at size 20 advances 18.4 here, but would get 13.8 there.
        if (OneOf(character, U"MWmwЖМШЩЮФЫжмшщюфы")) {
            return 0.92f;
        }
        const bool latinCapital = character >= U'A' && character <= U'Z';
        // Ё lies outside the contiguous А to Я range in Unicode, so it needs its own test.
        const bool cyrillicCapital = (character >= U'А' && character <= U'Я') || character == U'Ё';
        if (latinCapital || cyrillicCapital) {
            return 0.69f;
        }
        return 0.61f;
    }
};

const ApproximateMetrics approximate;
const FontMetrics* installed = nullptr;

} // namespace

const FontMetrics& FontMetrics::Current() {
    return installed ? *installed : approximate;
}

const FontMetrics& FontMetrics::Approximate() {
    return approximate;
}

void FontMetrics::Install(const FontMetrics* metrics) {
    installed = metrics;
}

} // namespace engine
