/*
 * Draws a turning disc of coloured squares straight through SDL, with no engine loop or scene. The
 * constructor fixes the squares and the scale; each Draw advances the rotation, has the batch
 * rebuild its vertices, and submits them in one call. Positions and colours are matched by index
 * alone.
 */
#include "bench/loop/BareFrame.h"

#include <SDL.h>

#include <vector>

namespace loop_bench {

namespace {

constexpr int Side = 64;
// As the builder frames a 64 x 64 picture: half the view height is the picture's size and a margin of 5.
constexpr float OrthographicSize = Side + 5;

// The game hides the picture's corners during play, so only the squares within the circle are drawn.
bool Shown(int i) {
    const float x = static_cast<float>(i % Side - Side / 2);
    const float y = static_cast<float>(i / Side - Side / 2);
    // Compares squares to avoid a root: the corner (-32, -32) gives 2048 against 1024 and is left
    // out, while (0, -32) gives exactly 1024 and stays.
    return x * x + y * y <= (Side / 2) * (Side / 2);
}

std::vector<engine::Vector3> Positions() {
    std::vector<engine::Vector3> positions;
    for (int i = 0; i < Side * Side; ++i) {
        if (Shown(i)) {
            positions.push_back({static_cast<float>(i % Side - Side / 2),
                                 static_cast<float>(i / Side - Side / 2), static_cast<float>(i % 61 - 30)});
        }
    }
    return positions;
}

// Must walk and filter the squares exactly as Positions does, or colours would shift onto other
// squares.
std::vector<engine::Color32> Colors() {
    static constexpr engine::Color32 palette[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<engine::Color32> colors;
    for (int i = 0; i < Side * Side; ++i) {
        if (Shown(i)) {
            // A step along a row adds 3 and one along a column adds 7, neither a multiple of 4, so
            // direct neighbours differ in colour.
            colors.push_back(palette[(i / Side * 7 + i % Side * 3) % 4]);
        }
    }
    return colors;
}

} // namespace

// The view is 2 * 69 = 138 units high, so a drawable 1380 pixels high gets 10 pixels per unit.
BareFrame::BareFrame(SDL_Renderer* renderer, int drawableWidth, int drawableHeight)
    : renderer(renderer), viewSize{static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)},
      pixelsPerUnit(static_cast<float>(drawableHeight) / (2 * OrthographicSize)),
      batch(Positions(), Colors()), throttle(renderer) {}

void BareFrame::Draw() {
    rotation = (engine::Quaternion::Euler(0.6f, -0.9f, 0) * rotation).normalized();
    batch.Build(rotation, pixelsPerUnit, viewSize);
    SDL_SetRenderDrawColor(renderer, 26, 26, 31, 255);
    SDL_RenderClear(renderer);
    const std::vector<bench_support::FlatVertex>& vertices = batch.vertices();
    // Taking the address of the first vertex needs at least one.
    if (!vertices.empty()) {
        constexpr int stride = sizeof(bench_support::FlatVertex);
        // Position, colour and texture coordinates are interleaved in one vertex, hence the shared
        // stride; each quad is two triangles, six indices.
        SDL_RenderGeometryRaw(renderer, nullptr, &vertices[0].x, stride,
                              reinterpret_cast<const SDL_Color*>(&vertices[0].color), stride, &vertices[0].u,
                              stride, static_cast<int>(vertices.size()), batch.indices().data(),
                              batch.quadCount() * 6, sizeof(int));
    }
    SDL_RenderPresent(renderer);
    throttle.FramePresented();
}

} // namespace loop_bench
