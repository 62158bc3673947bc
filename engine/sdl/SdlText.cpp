/*
 * Draws lines of text from a cache of textures and measures characters for layout, using two
 * handles on the same font file. Render looks a line up by its text and pixel size; on a miss it
 * takes a slot from FreeEntry and fills it through Rasterise, which resizes the drawing font when
 * needed. Advance and LineHeight read the measuring font, whose size stays fixed, so drawing does
 * not disturb them. After construction either both fonts are open or neither is.
 */
#include "engine/sdl/SdlText.h"

#include "engine/runtime/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr int OpeningSize = 16;
// Large enough that whole-pixel advances are a fraction of a percent off the font's own.
constexpr int MeasuringSize = 200;

TTF_Font* OpenForLayout(const std::filesystem::path& fontFile, int size) {
    TTF_Font* opened = TTF_OpenFont(fontFile.c_str(), size);
    if (opened) {
        TTF_SetFontKerning(opened, 0);
        TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    }
    return opened;
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::filesystem::path& fontFile, std::size_t capacity)
    : renderer(renderer), capacity(std::max<std::size_t>(capacity, 1)) {
    font = OpenForLayout(fontFile, OpeningSize);
    // Tried only once the first font has opened, so a missing file fails a single time and
    // TTF_GetError below tells of the open that failed.
    measuringFont = font ? OpenForLayout(fontFile, MeasuringSize) : nullptr;
    if (font && measuringFont) {
        fontSize = OpeningSize;
        return;
    }
    Log::Error("Cannot open font " + fontFile.string() + ": " + TTF_GetError() + "; texts are not drawn");
    if (font) {
        TTF_CloseFont(font);
        font = nullptr;
    }
}

// The renderer must still exist here, because destroying it frees its textures too.
SdlText::~SdlText() {
    for (Entry& entry : entries) {
        if (entry.rendered.texture) {
            SDL_DestroyTexture(entry.rendered.texture);
        }
    }
    if (font) {
        TTF_CloseFont(font);
        TTF_CloseFont(measuringFont);
    }
}

SdlText::Rendered SdlText::Render(std::string_view line, int pixelSize) {
    if (!font || line.empty() || pixelSize < 1) {
        return {};
    }
    Entry* entry = Find(line, pixelSize);
    if (!entry) {
        // The text is copied into the slot first because Rasterise passes on a null-terminated
        // string, which a string_view does not promise. A failed result stays in the slot as well,
        // so the line is not tried again until it is evicted.
        entry = &FreeEntry();
        entry->text = line;
        entry->pixelSize = pixelSize;
        entry->rendered = Rasterise(entry->text, pixelSize);
    }
    entry->lastUse = ++uses;
    // The texture still belongs to the cache: a later call that evicts this entry destroys it.
    return entry->rendered;
}

float SdlText::Advance(char32_t character, float size) const {
    if (!measuringFont) {
        return Approximate().Advance(character, size);
    }
    auto found = advances.find(character);
    if (found == advances.end()) {
        int advance = 0;
        if (TTF_GlyphMetrics32(measuringFont, static_cast<Uint32>(character), nullptr, nullptr, nullptr,
                               nullptr, &advance) != 0) {
            // When measuring fails the character counts as half the size, 100 of 200, so at size
            // 20 it advances 10.
            advance = MeasuringSize / 2;
        }
        found = advances.emplace(character, static_cast<float>(advance)).first;
    }
    return found->second * size / MeasuringSize;
}

float SdlText::LineHeight(float size) const {
    if (!measuringFont) {
        return Approximate().LineHeight(size);
    }
    return static_cast<float>(TTF_FontLineSkip(measuringFont)) * size / MeasuringSize;
}

SdlText::Entry* SdlText::Find(std::string_view line, int pixelSize) {
    for (Entry& entry : entries) {
        if (entry.pixelSize == pixelSize && entry.text == line) {
            return &entry;
        }
    }
    return nullptr;
}

// Below capacity a new entry; at capacity the least recently used one, its texture released.
SdlText::Entry& SdlText::FreeEntry() {
    if (entries.size() < capacity) {
        return entries.emplace_back();
    }
    // The constructor raises a capacity of 0 to 1, so there is an entry to evict here.
    Entry& oldest = *std::min_element(entries.begin(), entries.end(),
                                      [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    if (oldest.rendered.texture) {
        SDL_DestroyTexture(oldest.rendered.texture);
    }
    oldest.rendered = {};
    return oldest;
}

SdlText::Rendered SdlText::Rasterise(const std::string& line, int pixelSize) {
    // fontSize tracks the drawing font, so a run of lines at one size sets it once.
    if (pixelSize != fontSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log::Error("Cannot set the font to " + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
            return {};
        }
        fontSize = pixelSize;
    }
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error("Cannot render the text \"" + line + "\": " + TTF_GetError());
        return {};
    }
    Rendered rendered{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!rendered.texture) {
        Log::Error("Cannot make a texture of the text \"" + line + "\": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return rendered;
}

} // namespace engine
