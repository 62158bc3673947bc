#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/AdOverlay.h"
#include "engine/rendering/Color32.h"
#include "engine/ui/PixelRect.h"

#include <string_view>

struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SdlText;
class SdlWindow;

// The simulated ad network's overlay (engine/platform/AdOverlay.h) on the desktop. It draws over the game:
// the banner as a light strip along the bottom edge with its ad unit, and a full-screen ad as an opaque
// test card with a countdown, a progress bar and a close button at the top right. It takes the input that
// lands on it before the game: presses on the banner, and while a full-screen ad shows every press, every
// move and the back key. Releases always go on to the game, so a drag that began before an ad ends there.
class SdlAdOverlay {
public:
    SdlAdOverlay(SDL_Renderer* renderer, SdlText& text);

    // Takes what the overlay shows for the frame; the frame and its captures draw that.
    void TakeView() { view = AdOverlay::Current(); }
    const AdOverlay::View& taken() const { return view; }
    // Draws over a frame of the given size in drawing units, rasterising text at scale times that.
    void Draw(float width, float height, float scale);
    // True when the overlay took the event.
    bool Handle(const SDL_Event& event, const SdlWindow& window) const;

private:
    void DrawBanner(const AdOverlay::Banner& banner, const PixelRect& strip, float scale);
    void DrawFullScreen(const AdOverlay::FullScreen& ad, const AdOverlay::Layout& layout, float width,
                        float height, float scale);
    void DrawCloseButton(const PixelRect& button);
    void Fill(const PixelRect& rect, Color32 color);
    void Line(Vector2 from, Vector2 to, float thickness, Color32 color);
    // One line of text centred on the point, size in drawing units.
    void Label(std::string_view text, Vector2 centre, float size, Color32 color, float scale);
    // A small tag that marks what is an ad, centred on the point.
    void AdTag(Vector2 centre, float height, float scale);

    SDL_Renderer* renderer;
    SdlText& text;
    AdOverlay::View view;
};

} // namespace engine
