#pragma once

namespace engine {

// How wide characters are and how far apart lines go, for laying text out in the engine. Sizes are the
// font's size in any unit (drawing pixels in practice); the results are in the same unit. The backend
// installs the metrics of the font it draws with; until then, and in headless runs, an approximation of
// DejaVu Sans stands in: one advance per class of character (spaces, narrow letters and punctuation,
// digits, capitals, wide letters, the rest), within a few percent of the real font for Latin and Cyrillic.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    // How far the pen moves after drawing the character at the size. Kerning plays no part.
    virtual float Advance(char32_t character, float size) const = 0;
    // The distance from one line's top to the next one's.
    virtual float LineHeight(float size) const = 0;

    static const FontMetrics& Current();
    static const FontMetrics& Approximate();
    // Installs metrics the caller keeps alive until it installs nullptr, which brings back the default.
    static void Install(const FontMetrics* metrics);
};

} // namespace engine
