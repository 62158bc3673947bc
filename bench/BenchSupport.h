#pragma once

#include "game/picture/Palette.h"

#include <filesystem>

namespace bench_support {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The surroundings of one benchmark scene: a throw-away data folder for the store and a silent analytics
// client, both put back when it ends. Declare it before the scene's engine.
class ScratchRun {
public:
    ScratchRun();
    ~ScratchRun();
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    std::filesystem::path dataFolder;
};

// A full 64 x 64 picture of four colours: the largest the pool allows.
game::Palette FullPicture();

} // namespace bench_support
