#pragma once

#include "bench/BenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Transform.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/Palette.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_support {

// The solution directions of the playing scene; its cloud starts turned away from all of them.
extern const std::vector<engine::Vector2> TargetAngles;

// A picture built for play and clustered, with rotation enabled and the cloud turned away from all four
// solution directions, on a fresh engine and a throw-away data folder, with the log quiet.
class PlayingScene {
public:
    explicit PlayingScene(const game::Palette& pictureRecord);

    // One engine frame with a drag that goes back and forth, so the cloud never solves; its heap
    // allocations are counted.
    void Frame();
    // Derives every world value that the frame left stale, all those under the picture root among them, in
    // the transform store's pass, as drawing does.
    void ReadWorld() const;
    // Fails the benchmark if the cloud solved; reports the allocations per frame, the facing objects
    // and every object below the root.
    void Report(benchmark::State& state) const;

    engine::Engine run;
    ScratchRun scratch;
    game::PictureRotate* rotate;
    game::InputPanel* input;
    engine::Transform* pictureRoot;

private:
    float direction = 1;
    long allocations = 0;
    long frames = 0;
};

} // namespace bench_support
