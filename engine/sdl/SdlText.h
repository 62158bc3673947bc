#pragma once

#include "engine/ui/Text.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text rasterised through SDL_ttf from one font file, UTF-8 in. Each distinct (text, size, wrap width,
// alignment) becomes a white texture, kept while it is among the most recently used; the caller tints it
// with colour and alpha modulation, so fading or recolouring a text does not rasterise it again.
class SdlText {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    // A font that cannot be opened is logged once; every text then renders as none.
    SdlText(SDL_Renderer* renderer, const std::filesystem::path& fontFile, std::size_t capacity = 128);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // wrapWidth in pixels; 0 breaks only at line breaks. A text that cannot be rasterised is logged once
    // and renders as none.
    Rendered Render(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);
    std::size_t cachedCount() const { return entries.size(); }

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlignment alignment = TextAlignment::Center;
        Rendered rendered;
        std::uint64_t lastUse = 0;
    };

    Entry* Find(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);
    Entry& FreeEntry();
    Rendered Rasterise(const std::string& text, int pixelSize, int wrapWidth, TextAlignment alignment);

    SDL_Renderer* renderer;
    TTF_Font* font = nullptr;
    int fontSize = 0;
    std::size_t capacity;
    std::vector<Entry> entries;
    std::uint64_t uses = 0;
};

} // namespace engine
