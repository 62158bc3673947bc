/*
 * Draws the simulated ads as filled rectangles, quads and text through the SDL renderer, and turns
 * SDL events into presses and back calls on AdOverlay. Drawing works from the view that TakeView
 * last copied, so TakeView has to come before Draw for a change to show. Input asks AdOverlay for
 * its present state instead, since events arrive between frames. Positions are in drawing units
 * with y running down; scale affects only how finely text is rasterised and which pixels it is
 * aligned to.
 */
#include "engine/sdl/SdlAdOverlay.h"

#include "engine/sdl/SdlText.h"
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr Color32 Night{24, 30, 48, 255};
constexpr Color32 Creative{64, 120, 200, 255};
constexpr Color32 Accent{255, 158, 66, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Mist{150, 160, 180, 255};
constexpr Color32 Track{60, 70, 95, 255};
constexpr Color32 CloseFace{255, 255, 255, 48};
constexpr Color32 Strip{248, 248, 250, 255};
constexpr Color32 StripEdge{200, 205, 215, 255};
constexpr Color32 Ink{43, 59, 84, 255};
constexpr Color32 TagFace{255, 204, 0, 255};
constexpr float TagWidthPerHeight = 3.4f;

Vector2 Centre(const PixelRect& rect) {
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

// Whole seconds, rounded up, so that the count reaches 0 only when no time is left: 4001 ms gives
// (4001 + 999) / 1000 = 5, 4000 ms gives 4, and 1 ms still gives 1.
std::string Countdown(const AdOverlay::FullScreen& ad) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(ad.left).count();
    const std::string seconds = std::to_string((milliseconds + 999) / 1000) + " s";
    if (ad.format != AdFormat::Rewarded) {
        return "Closes in " + seconds;
    }
    return milliseconds > 0 ? "Reward in " + seconds : "Reward earned";
}

// The share already played: with 10 s left of 30 s it is 1 - 10 / 30, about 0.67. An ad without a
// length counts as finished, which also avoids dividing by zero.
float Progress(const AdOverlay::FullScreen& ad) {
    if (ad.length.count() <= 0) {
        return 1;
    }
    return 1 - std::chrono::duration<float>(ad.left) / std::chrono::duration<float>(ad.length);
}

} // namespace

SdlAdOverlay::SdlAdOverlay(SDL_Renderer* sdlRenderer, SdlText& sdlText)
    : renderer(sdlRenderer), text(sdlText) {}

void SdlAdOverlay::Draw(float width, float height, float scale) {
    const AdOverlay::Layout layout = AdOverlay::LayoutFor(width, height);
    // CloseFace has an alpha of 48, so without blending the button's face would come out as a
    // solid white square. The banner is drawn first and the opaque full-screen card then covers
    // it.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    if (view.banner) {
        DrawBanner(*view.banner, layout.banner, scale);
    }
    if (view.fullScreen) {
        DrawFullScreen(*view.fullScreen, layout, width, height, scale);
    }
}

void SdlAdOverlay::DrawBanner(const AdOverlay::Banner& banner, const PixelRect& strip, float scale) {
    const float side = strip.height;
    Fill(strip, Strip);
    // At least one unit thick, since 2% of a low strip would be less than a pixel: a strip 40 high
    // would get 0.8.
    Fill({strip.left, strip.top, strip.width, std::max(1.0f, side * 0.02f)}, StripEdge);
    // AdTag takes a centre, so half the tag's own width is added to put its left edge a quarter of
    // the strip's height in. For a strip 100 high the tag is 30 by 102 and its centre lies at 25 +
    // 51 = 76.
    AdTag({strip.left + side * 0.25f + side * 0.3f * TagWidthPerHeight / 2, strip.top + side / 2},
          side * 0.3f, scale);
    const float textCentre = strip.left + strip.width / 2 + side * 0.55f;
    Label("Test banner", {textCentre, strip.top + side * 0.38f}, side * 0.3f, Ink, scale);
    Label(banner.adUnitId, {textCentre, strip.top + side * 0.72f}, side * 0.2f, Mist, scale);
}

void SdlAdOverlay::DrawFullScreen(const AdOverlay::FullScreen& ad, const AdOverlay::Layout& layout,
                                  float width, float height, float scale) {
    Fill({0, 0, width, height}, Night);
    const PixelRect& close = layout.closeButton;
    // The gap above the close button is reused as the tag's gap from the left edge, so the two
    // corners look alike.
    const float margin = close.top;
    AdTag({margin + close.height * 0.4f * TagWidthPerHeight / 2, Centre(close).y}, close.height * 0.4f,
          scale);
    DrawCloseButton(close);

    // Sizes below are shares of this unit, which keeps the card in proportion on wide screens:
    // 1080 x 1920 gives 1080, while 1920 x 1080 gives 648 instead of 1920.
    const float unit = std::min(width, height * 0.6f);
    const PixelRect creative{width / 2 - unit * 0.36f, height * 0.36f - unit * 0.22f, unit * 0.72f,
                             unit * 0.44f};
    Fill(creative, Creative);
    Label("TEST AD", Centre(creative), unit * 0.1f, White, scale);
    const bool rewarded = ad.format == AdFormat::Rewarded;
    Label(rewarded ? "Rewarded video" : "Interstitial", {width / 2, creative.bottom() + unit * 0.12f},
          unit * 0.065f, White, scale);
    Label(ad.adUnitId, {width / 2, creative.bottom() + unit * 0.21f}, unit * 0.04f, Mist, scale);

    const float barY = height * 0.8f;
    Label(Countdown(ad), {width / 2, barY - unit * 0.07f}, unit * 0.05f, White, scale);
    const PixelRect track{width * 0.15f, barY, width * 0.7f, std::max(2.0f, unit * 0.016f)};
    Fill(track, Track);
    // Clamped because time left that is negative or longer than the ad would make the bar run past
    // its track.
    Fill({track.left, track.top, track.width * std::clamp(Progress(ad), 0.0f, 1.0f), track.height}, Accent);
    Label(rewarded ? "Closing early gives no reward" : "Close it at any time",
          {width / 2, track.bottom() + unit * 0.07f}, unit * 0.038f, Mist, scale);
}

void SdlAdOverlay::DrawCloseButton(const PixelRect& button) {
    Fill(button, CloseFace);
    const float inset = button.width * 0.3f;
    const float thickness = button.width * 0.09f;
    Line({button.left + inset, button.top + inset}, {button.right() - inset, button.bottom() - inset},
         thickness, White);
    Line({button.right() - inset, button.top + inset}, {button.left + inset, button.bottom() - inset},
         thickness, White);
}

void SdlAdOverlay::Fill(const PixelRect& rect, Color32 color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    const SDL_FRect area{rect.left, rect.top, rect.width, rect.height};
    SDL_RenderFillRectF(renderer, &area);
}

// A quad along the segment, thickness wide.
void SdlAdOverlay::Line(Vector2 from, Vector2 to, float thickness, Color32 color) {
    const Vector2 along = to - from;
    const float length = along.magnitude();
    if (length == 0) {
        return;
    }
    // The segment's direction turned by 90 degrees and scaled to half the thickness. Its length is
    // length * (thickness / 2 / length), so dividing by a zero length has to be ruled out above.
    const Vector2 across = Vector2{-along.y, along.x} * (thickness / 2 / length);
    const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
    const SDL_Vertex corners[4] = {
        {{from.x + across.x, from.y + across.y}, vertexColor, {0, 0}},
        {{to.x + across.x, to.y + across.y}, vertexColor, {0, 0}},
        {{to.x - across.x, to.y - across.y}, vertexColor, {0, 0}},
        {{from.x - across.x, from.y - across.y}, vertexColor, {0, 0}},
    };
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, corners, 4, indices, 6);
}

void SdlAdOverlay::Label(std::string_view line, Vector2 centre, float size, Color32 color, float scale) {
    // The text is rasterised at output size and its measurements are divided by scale again: size
    // 20 at scale 2 is rendered at 40 pixels but still takes the room of 20 units.
    const SdlText::Rendered rendered = text.Render(line, static_cast<int>(std::lround(size * scale)));
    if (!rendered.texture) {
        return;
    }
    const float textWidth = static_cast<float>(rendered.width) / scale;
    const float textHeight = static_cast<float>(rendered.height) / scale;
    // The colour is set on each draw because a texture keeps its last modulation, and a texture
    // drawn earlier may have had another.
    SDL_SetTextureColorMod(rendered.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rendered.texture, color.a);
    // On whole output pixels, as the game's texts are, so that the glyphs stay sharp.
    const SDL_FRect area{std::round((centre.x - textWidth / 2) * scale) / scale,
                         std::round((centre.y - textHeight / 2) * scale) / scale, textWidth, textHeight};
    SDL_RenderCopyF(renderer, rendered.texture, nullptr, &area);
}

void SdlAdOverlay::AdTag(Vector2 centre, float height, float scale) {
    const float width = height * TagWidthPerHeight;
    Fill({centre.x - width / 2, centre.y - height / 2, width, height}, TagFace);
    Label("Test ad", centre, height * 0.62f, Ink, scale);
}

bool SdlAdOverlay::Handle(const SDL_Event& event, const SdlWindow& window) const {
    const PixelSize drawable = window.drawableSize();
    const auto width = static_cast<float>(drawable.width);
    const auto height = static_cast<float>(drawable.height);
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        // SDL can also report a touch as a mouse press; the finger event below already handles it,
        // so counting both would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const Vector2 at =
            window.WindowToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        // WindowToScreen gives a y that runs up from the bottom, while the overlay's layout runs
        // down from the top, hence the flip.
        return AdOverlay::Press({at.x, height - at.y}, width, height);
    }
    case SDL_FINGERDOWN:
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
            return false;
        }
        // SDL gives finger positions as fractions of the window from the top left, so scaling by
        // the drawable size is enough and no flip is needed.
        return AdOverlay::Press({event.tfinger.x * width, event.tfinger.y * height}, width, height);
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
        return AdOverlay::Current().fullScreen.has_value();
    case SDL_KEYDOWN:
        // The order matters: Back is called only for a first press of a back key, and its answer
        // decides whether the key still goes on to the game.
        return !event.key.repeat &&
               (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
               AdOverlay::Back();
    default:
        return false;
    }
}

} // namespace engine
