#pragma once

#include "engine/loop/RunServices.h"
#include "game/picture/Palette.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bench_support {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The run services of one benchmark scene on a throw-away data folder, with a silent analytics client;
// everything is put back and the folder removed when it ends. Declare it after the scene's engine.
class ScratchRun {
public:
    explicit ScratchRun(std::uint32_t seed = engine::Random::defaultSeed);
    ~ScratchRun();
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

private:
    std::filesystem::path dataFolder;
    std::optional<engine::RunServices> services;
};

// A full 64 x 64 picture of four colours: the largest the pool allows.
game::Palette FullPicture();

} // namespace bench_support
