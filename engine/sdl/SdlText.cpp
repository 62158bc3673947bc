#include "engine/sdl/SdlText.h"

#include "engine/runtime/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr int OpeningSize = 16;

int WrappedAlign(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::Center:
        return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignment::Right:
        return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, const std::filesystem::path& fontFile, std::size_t capacity)
    : renderer(renderer), capacity(std::max<std::size_t>(capacity, 1)) {
    font = TTF_OpenFont(fontFile.c_str(), OpeningSize);
    if (font) {
        fontSize = OpeningSize;
    } else {
        Log::Error("Cannot open font " + fontFile.string() + ": " + TTF_GetError() + "; texts are not drawn");
    }
}

SdlText::~SdlText() {
    for (Entry& entry : entries) {
        if (entry.rendered.texture) {
            SDL_DestroyTexture(entry.rendered.texture);
        }
    }
    if (font) {
        TTF_CloseFont(font);
    }
}

SdlText::Rendered SdlText::Render(const std::string& text, int pixelSize, int wrapWidth,
                                  TextAlignment alignment) {
    if (!font || text.empty() || pixelSize < 1) {
        return {};
    }
    Entry* entry = Find(text, pixelSize, wrapWidth, alignment);
    if (!entry) {
        entry = &FreeEntry();
        entry->text = text;
        entry->pixelSize = pixelSize;
        entry->wrapWidth = wrapWidth;
        entry->alignment = alignment;
        entry->rendered = Rasterise(text, pixelSize, wrapWidth, alignment);
    }
    entry->lastUse = ++uses;
    return entry->rendered;
}

SdlText::Entry* SdlText::Find(const std::string& text, int pixelSize, int wrapWidth,
                              TextAlignment alignment) {
    for (Entry& entry : entries) {
        if (entry.pixelSize == pixelSize && entry.wrapWidth == wrapWidth && entry.alignment == alignment &&
            entry.text == text) {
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
    Entry& oldest = *std::min_element(entries.begin(), entries.end(),
                                      [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    if (oldest.rendered.texture) {
        SDL_DestroyTexture(oldest.rendered.texture);
    }
    oldest.rendered = {};
    return oldest;
}

SdlText::Rendered SdlText::Rasterise(const std::string& text, int pixelSize, int wrapWidth,
                                     TextAlignment alignment) {
    if (pixelSize != fontSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log::Error("Cannot set the font to " + std::to_string(pixelSize) + " pixels: " + TTF_GetError());
            return {};
        }
        fontSize = pixelSize;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(alignment));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth);
    if (!surface) {
        Log::Error("Cannot render the text \"" + text + "\": " + TTF_GetError());
        return {};
    }
    Rendered rendered{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!rendered.texture) {
        Log::Error("Cannot make a texture of the text \"" + text + "\": " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    return rendered;
}

} // namespace engine
