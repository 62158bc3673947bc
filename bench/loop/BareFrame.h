#pragma once

#include "bench/FlatSpriteBatch.h"

struct SDL_Renderer;

namespace loop_bench {

// The bare program's frame, the reference for the whole frame: a 64 x 64 cloud of coloured squares on flat
// arrays turned a little, filled and sorted (FlatSpriteBatch), then the clear, one SDL_RenderGeometryRaw
// call for all its quads and the present, on the renderer given.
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
};

} // namespace loop_bench
