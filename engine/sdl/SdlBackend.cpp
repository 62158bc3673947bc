/*
 * Connects the engine to SDL: it feeds window events into the engine's input and pause state,
 * draws the world, the interface and the ad overlay, and writes screen captures. Draw first builds
 * the lists of what the frame would show and presents only if they differ from the last drawn
 * frame. EndOfFrame then redraws from those same lists for captures, so it belongs after Draw. The
 * constructor installs the font, audio and wake hook globally, and the destructor takes them out
 * again.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/audio/AudioDevice.h"
#include "engine/loop/Engine.h"
#include "engine/platform/DroppedFiles.h"
#include "engine/rendering/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlPngFile.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Screen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// DrawWorld reinterprets the vertex colours in place. This checks size and alignment, not the
// order of the channels, which must stay r, g, b, a.
static_assert(sizeof(Color32) == sizeof(SDL_Color) && alignof(Color32) == alignof(SDL_Color),
              "vertex colours are handed to SDL as SDL_Color");

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

// Without video nothing can run, so that failure throws; without SDL_ttf or PNG support the game
// goes on, and the log says what is missing.
SdlBackend::Libraries::Libraries() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Error(std::string("Cannot start SDL_image for PNG: ") + IMG_GetError());
    }
}

SdlBackend::Libraries::~Libraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The throttle, textures, text and overlay are built with the window's renderer, so the window
// must be constructed before them. The audio device may be null, and then none is installed.
SdlBackend::SdlBackend(const SdlBackendOptions& options)
    : sdlWindow(options.title, options.width, options.height), throttle(sdlWindow.renderer()),
      textures(sdlWindow.renderer()), text(sdlWindow.renderer(), options.fontFile),
      adOverlay(sdlWindow.renderer(), text), audio(SdlAudioDevice::Open()) {
    if (audio) {
        AudioDevice::Install(audio.get());
    }
    if (text.hasFont()) {
        FontMetrics::Install(&text);
    }
    const PixelSize drawable = sdlWindow.drawableSize();
    Screen::SetSize(drawable.width, drawable.height);
    // A loop asleep in SDL_WaitEventTimeout wakes on any event; this one carries nothing else.
    FrameDemand::SetWakeHook([] {
        // Wake can be called from another thread, as MainThread::Post does. SDL_PushEvent may be
        // used from there and copies the event, so a local one is enough.
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
}

// The hook and the installed pointers are global and would outlive the members they lead to, so
// they are cleared before those members are destroyed.
SdlBackend::~SdlBackend() {
    FrameDemand::SetWakeHook(nullptr);
    if (text.hasFont()) {
        FontMetrics::Install(nullptr);
    }
    if (audio) {
        AudioDevice::Install(nullptr);
    }
}

void SdlBackend::DispatchInput() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
    // Read after the events, so that a resize among them already counts for this frame.
    const PixelSize drawable = sdlWindow.drawableSize();
    Screen::SetSize(drawable.width, drawable.height);
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
    // The overlay is asked first and pointers second; an event that either takes goes no further.
    // A press on an ad therefore never reaches the game below it.
    if (adOverlay.Handle(event, sdlWindow) || pointers.Handle(event, sdlWindow)) {
        return;
    }
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            Input::PressKey(*key);
        }
    } else if (event.type == SDL_KEYUP) {
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            Input::ReleaseKey(*key);
        }
    } else if (event.type == SDL_MOUSEWHEEL) {
        // With reversed scrolling set in the system, SDL marks the wheel as flipped; negating it
        // gives the same sign for the same turn of the wheel.
        Input::Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                      : event.wheel.preciseY);
    } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == sdlWindow.windowId()) {
        HandleWindowEvent(event);
    } else if (event.type == SDL_DROPFILE) {
        DroppedFiles::Push(event.drop.file);
        // SDL leaves the dropped path's memory to the receiver, so it has to be freed here, once
        // Push is done with it.
        SDL_free(event.drop.file);
    }
}

// Escape on a keyboard and the back key of a phone both become Key::Back. A key without a mapping
// gives no value, and the callers ignore it.
std::optional<Key> SdlBackend::KeyOf(int key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return std::nullopt;
    }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_SHOWN:
        // The window's content may be gone or have the wrong size, so the remembered frame no
        // longer counts as being on screen. These cases return early because they do not affect
        // pausing.
        drawnFrame.Forget();
        return;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimized = false;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        // The key-up of a key held now may go to another window, which would leave the key pressed
        // here for good.
        Input::ReleaseAllKeys();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        break;
    default:
        return;
    }
    UpdatePause();
}

// Minimising usually takes the focus too; the notification goes once per change of the combined state.
void SdlBackend::UpdatePause() {
    // Minimising sends true once, though MINIMIZED and FOCUS_LOST both arrive. On the way back
    // RESTORED alone changes nothing while the focus is still away; FOCUS_GAINED then sends false.
    const bool pause = minimized || !focused;
    if (pause != pauseSent) {
        pauseSent = pause;
        Engine::Current().SendApplicationPause(pause);
    }
}

void SdlBackend::Draw() {
    // KeepLists gets the previous frame's sprites, so it has to run before Build or Clear replaces
    // them.
    drawnFrame.KeepLists(sprites);
    if (const Camera* camera = Camera::main()) {
        sprites.Build(*camera, Screen::width(), Screen::height());
        background = Color32::FromColor(camera->backgroundColor);
        // The clear colour is made opaque whatever alpha the camera's colour has.
        background.a = 255;
    } else {
        sprites.Clear();
        background = {0, 0, 0, 255};
    }
    uiBatch.Build();
    // The overlay's state is copied once, so the comparison, the drawing and this frame's captures
    // all use the same view.
    adOverlay.TakeView();
    if (!drawnFrame.Changes(sprites, background, uiBatch.items(), adOverlay.taken(), Screen::width(),
                            Screen::height())) {
        // Nothing is rendered or presented, and the window goes on showing the last frame.
        ++stillFrames;
        return;
    }
    // The frame after a change may change again: a fade or a glide goes on without telling.
    FrameDemand::NextFrame();
    RenderFrame(1, AdOverlayInCapture::Drawn);
    SDL_RenderPresent(sdlWindow.renderer());
    throttle.FramePresented();
    ++drawnFrames;
}

// Works after a still frame as well, since a capture is drawn anew from the lists and not taken
// from what was presented.
void SdlBackend::EndOfFrame() {
    ScreenCapture::TakePending(captures);
    for (const ScreenCapture::Request& request : captures) {
        WriteCapture(request);
    }
}

void SdlBackend::WriteCapture(const ScreenCapture::Request& request) {
    // A missing surface and a failed write both end as text in error, and an empty text means
    // success. Finish is called in either case, so a request does not stay open; error is moved
    // into it last, after the log has used it.
    const SurfacePtr surface = RenderToSurface(request.superSize, request.adOverlay);
    std::string error =
        surface ? SdlPngFile::Write(*surface, request.path) : std::string("the frame could not be read back");
    if (!error.empty()) {
        Log::Error("Cannot write the screen capture " + request.path.string() + ": " + error);
    }
    ScreenCapture::Finish(request, std::move(error));
}

SurfacePtr SdlBackend::RenderToSurface(int multiplier, AdOverlayInCapture overlay) {
    SDL_Renderer* renderer = sdlWindow.renderer();
    const int tileWidth = Screen::width();
    const int tileHeight = Screen::height();
    const int width = tileWidth * multiplier;
    const int height = tileHeight * multiplier;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error("Cannot make a surface of " + std::to_string(width) + " x " + std::to_string(height) +
                   " for a screen capture: " + SDL_GetError());
        return nullptr;
    }
    // The frame is drawn again into the window's back buffer, which the next frame clears before it is
    // shown, one window-sized tile of the enlarged frame at a time, and read back a band of rows at a time:
    // a render target of the whole capture, or the GL renderer's copy of all it reads in one call, would
    // cost several times the surface itself.
    for (int row = 0; row < multiplier; ++row) {
        for (int column = 0; column < multiplier; ++column) {
            // The whole enlarged frame, shifted so that the wanted tile falls on the window. For
            // an 800 x 600 screen at multiplier 2 the surface is 1600 x 1200, and the tile in
            // column 1, row 0 starts the viewport at (-800, 0), which shows the right half of the
            // upper part.
            const SDL_Rect enlarged{-column * tileWidth, -row * tileHeight, width, height};
            // SDL multiplies a viewport by the render scale in force. This one is in output
            // pixels, so the scale must be 1 here, to which RenderFrame returns it after each
            // tile.
            SDL_RenderSetViewport(renderer, &enlarged);
            RenderFrame(static_cast<float>(multiplier), overlay);
            // Back to the full window before reading, because the bands are given in window
            // coordinates.
            SDL_RenderSetViewport(renderer, nullptr);
            if (!ReadBack(*surface, column * tileWidth, row * tileHeight)) {
                return nullptr;
            }
        }
    }
    return surface;
}

// The window's drawn area into the surface with its top-left corner at (left, top).
bool SdlBackend::ReadBack(SDL_Surface& surface, int left, int top) {
    constexpr int BandRows = 64;
    const int tileWidth = Screen::width();
    const int tileHeight = Screen::height();
    for (int y = 0; y < tileHeight; y += BandRows) {
        // The last band may be shorter: 600 rows make nine bands of 64 and one of 24.
        const SDL_Rect band{0, y, tileWidth, std::min(BandRows, tileHeight - y)};
        // Rows are found by pitch, since a surface may pad them, and columns by 4 bytes per RGBA
        // pixel: left 800 is 3200 bytes in. The casts make the products wider than int where the
        // platform allows, as large captures need. Passing the surface's pitch as the stride
        // places each row of the tile under the one before.
        auto* into = static_cast<Uint8*>(surface.pixels) +
                     static_cast<std::ptrdiff_t>(top + y) * surface.pitch +
                     static_cast<std::ptrdiff_t>(left) * 4;
        if (SDL_RenderReadPixels(sdlWindow.renderer(), &band, SDL_PIXELFORMAT_RGBA32, into, surface.pitch) !=
            0) {
            Log::Error(std::string("Cannot read the screen back: ") + SDL_GetError());
            return false;
        }
    }
    return true;
}

// The render scale enlarges the geometry, so the drawing methods keep to screen units; text also
// gets the scale, to be rasterised at its final size. SDL_RenderClear ignores the viewport and
// clears the entire window, so nothing of the previous tile remains.
void SdlBackend::RenderFrame(float scale, AdOverlayInCapture overlay) {
    SDL_Renderer* renderer = sdlWindow.renderer();
    SDL_RenderSetScale(renderer, scale, scale);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
    DrawWorld();
    DrawInterface(scale);
    if (overlay == AdOverlayInCapture::Drawn) {
        adOverlay.Draw(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), scale);
    }
    SDL_RenderSetScale(renderer, 1, 1);
}

void SdlBackend::DrawWorld() {
    SDL_Renderer* renderer = sdlWindow.renderer();
    const std::vector<SpriteVertex>& vertices = sprites.vertices();
    const std::vector<int>& indices = sprites.quadIndices();
    for (const SpriteRun& run : sprites.runs()) {
        // A run without a texture is still drawn, in its vertex colours alone.
        SDL_Texture* texture = run.sprite ? textures.Get(run.sprite->texturePath) : nullptr;
        if (texture) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        // Positions, colours and texture coordinates lie interleaved in one array, so SDL gets
        // three pointers into the run's first vertex and a shared stride.
        const SpriteVertex& first = vertices[static_cast<std::size_t>(run.firstVertex)];
        constexpr int stride = sizeof(SpriteVertex);
        // Each run reads the index list from its start, so the indices count from the run's own
        // first vertex and the list must cover the longest run. Four vertices take six indices: 8
        // vertices are 2 quads and 12 indices.
        SDL_RenderGeometryRaw(renderer, texture, &first.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.u, stride,
                              run.vertexCount, indices.data(), run.vertexCount / 4 * 6, sizeof(int));
    }
}

void SdlBackend::DrawInterface(float scale) {
    // Items are drawn in list order, so a later one covers an earlier one; drawing texts and quads
    // in separate passes would break that.
    for (const UiItem& item : uiBatch.items()) {
        if (item.kind == UiItemKind::Text) {
            DrawText(item, scale);
        } else {
            DrawQuad(item);
        }
    }
}

// One geometry call per quad, textured or not, so simple and sliced images draw alike.
void SdlBackend::DrawQuad(const UiItem& item) {
    SDL_Texture* texture = item.sprite ? textures.Get(item.sprite->texturePath) : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    const PixelRect& area = item.rect;
    const TextureRect& source = item.source;
    const SDL_Color color{item.color.r, item.color.g, item.color.b, item.color.a};
    // Texture coordinates are fractions of the texture, so a sliced image is just several items
    // with different source rectangles.
    const float sourceRight = source.u + source.width;
    const float sourceBottom = source.v + source.height;
    const SDL_Vertex corners[4] = {
        {{area.left, area.top}, color, {source.u, source.v}},
        {{area.right(), area.top}, color, {sourceRight, source.v}},
        {{area.right(), area.bottom()}, color, {sourceRight, sourceBottom}},
        {{area.left, area.bottom()}, color, {source.u, sourceBottom}},
    };
    // Two triangles that share the diagonal from the top left to the bottom right corner.
    static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdlWindow.renderer(), texture, corners, 4, indices, 6);
}

// Glyphs are rasterised at the scaled size, so a capture at a multiple of the screen gets sharp text. Each
// line's texture is placed in the box the layout gave the line, by the text's alignment, so a pixel of
// difference between the layout's advances and the rasterised width never moves a line off its side; then
// it is cut to the text's clip.
void SdlBackend::DrawText(const UiItem& item, float scale) {
    const int pixelSize = static_cast<int>(std::lround(item.fontPixels * scale));
    for (const TextLine& line : item.lines) {
        const SdlText::Rendered rendered = text.Render(item.LineText(line), pixelSize);
        // A line that gives no texture is skipped, and the lines after it are still drawn.
        if (!rendered.texture) {
            continue;
        }
        // Back to screen units: at scale 2 a texture 90 pixels wide takes 45 units.
        const float width = static_cast<float>(rendered.width) / scale;
        const float height = static_cast<float>(rendered.height) / scale;
        float left = line.rect.left;
        if (item.alignment == TextAlignment::Center) {
            left += (line.rect.width - width) * 0.5f;
        } else if (item.alignment == TextAlignment::Right) {
            left += line.rect.width - width;
        }
        // On whole output pixels: a texture drawn at a fraction of a pixel is filtered over two and blurs.
        const float top = line.rect.top + (line.rect.height - height) * 0.5f;
        // Rounded in output pixels and then turned back into units: a left of 10.3 at scale 2 is
        // 20.6, rounds to pixel 21 and becomes 10.5.
        const PixelRect area{std::round(left * scale) / scale, std::round(top * scale) / scale, width,
                             height};
        SDL_SetTextureColorMod(rendered.texture, item.color.r, item.color.g, item.color.b);
        SDL_SetTextureAlphaMod(rendered.texture, item.color.a);
        DrawClipped(rendered, area, item.clip);
    }
}

// The texture drawn over area, less what falls outside clip; its source is cut in proportion.
void SdlBackend::DrawClipped(const SdlText::Rendered& rendered, const PixelRect& area,
                             const PixelRect& clip) {
    const float left = std::max(area.left, clip.left);
    const float top = std::max(area.top, clip.top);
    const float right = std::min(area.right(), clip.right());
    const float bottom = std::min(area.bottom(), clip.bottom());
    // Nothing is left inside the clip. An area without width or height also ends here, before the
    // divisions below.
    if (right <= left || bottom <= top) {
        return;
    }
    const SDL_FRect visible{left, top, right - left, bottom - top};
    // Texture pixels per screen unit. If a texture 90 pixels wide covers 45 units, this is 2, and
    // a clip that hides the first 5 units makes the source start at pixel 10. Cutting the source
    // along with the target keeps the glyphs from being squeezed.
    const float texelsX = static_cast<float>(rendered.width) / area.width;
    const float texelsY = static_cast<float>(rendered.height) / area.height;
    const SDL_Rect source{static_cast<int>(std::lround((left - area.left) * texelsX)),
                          static_cast<int>(std::lround((top - area.top) * texelsY)),
                          static_cast<int>(std::lround(visible.w * texelsX)),
                          static_cast<int>(std::lround(visible.h * texelsY))};
    SDL_RenderCopyF(sdlWindow.renderer(), rendered.texture, &source, &visible);
}

} // namespace engine
