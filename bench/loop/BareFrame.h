#pragma once

#include "bench/FlatSpriteBatch.h"
#include "engine/sdl/SdlFrameThrottle.h"

struct SDL_Renderer;

namespace loop_bench {

// The bare program's frame, the reference for the whole frame: a 64 x 64 cloud of coloured squares on flat
// arrays turned a little, filled and sorted (FlatSpriteBatch), then the clear, one SDL_RenderGeometryRaw
// call for all its quads and the present, on the renderer given; then it waits for the frame before, as
// the game's backend does (SdlFrameThrottle).
class BareFrame {
public:
    BareFrame(SDL_Renderer* renderer, int drawableWidth, int drawableHeight);

    void Draw();

private:
    SDL_Renderer* renderer;
    engine::Vector2 viewSize;
    float pixelsPerUnit;
    engine::Quaternion rotation;
    bench_support::FlatSpriteBatch batch;
    engine::SdlFrameThrottle throttle;
};

} // namespace loop_bench
