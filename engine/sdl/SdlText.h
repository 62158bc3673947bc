#pragma once

#include "engine/ui/FontMetrics.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Lines of text rasterised through SDL_ttf from one font file, UTF-8 in; the engine lays texts out into
// lines (engine/ui/TextLayout.h) and this draws each one. Each distinct (line, size) becomes a white
// texture, kept while it is among the most recently used; the caller tints it with colour and alpha
// modulation, so fading or recolouring a text does not rasterise it again.
//
// It is also that font's metrics for the layout: advances and the line height are measured on a second
// copy of the font opened at a large size and scaled to the size asked for. Both copies draw without
// kerning and with light hinting, so a line renders as wide as its advances add up to, within a pixel or
// two. Without a font the metrics are the engine's approximation.
class SdlText : public FontMetrics {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A font that cannot be opened is logged once; every text then renders as none.
    SdlText(SDL_Renderer* renderer, const std::filesystem::path& fontFile, std::size_t capacity = 128);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool hasFont() const { return font != nullptr; }
    // One line, without line breaks. A line that cannot be rasterised is logged once and renders as none.
    Rendered Render(std::string_view line, int pixelSize);
    std::size_t cachedCount() const { return entries.size(); }

    float Advance(char32_t character, float size) const override;
    float LineHeight(float size) const override;

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        Rendered rendered;
        std::uint64_t lastUse = 0;
    };

    Entry* Find(std::string_view line, int pixelSize);
    Entry& FreeEntry();
    Rendered Rasterise(const std::string& line, int pixelSize);

    SDL_Renderer* renderer;
    TTF_Font* font = nullptr;
    TTF_Font* measuringFont = nullptr;
    int fontSize = 0;
    std::size_t capacity;
    std::vector<Entry> entries;
    std::uint64_t uses = 0;
    // Advances at the measuring size, filled as characters are first met.
    mutable std::unordered_map<char32_t, float> advances;
};

} // namespace engine
