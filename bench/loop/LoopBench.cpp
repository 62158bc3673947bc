// The whole frame loop of the game, timed by the wall clock: the main scene in an SDL window of the given
// size, unpaced and without vsync, with the cloud dragged round a circle every frame. Prints frames per
// second, the mean frame and the mean of the slowest 1% of frames, and the process's peak memory.
//
//   loop_benchmark WxH [FRAMES] [--full]
//
// FRAMES (default 600) are measured after a warm-up; --full plays a 64 x 64 picture of 4096 pixels
// instead of the first tutorial picture. SDL_VIDEODRIVER chooses the video driver as usual.

#include "bench/BenchSupport.h"
#include "bench/loop/LoopDriver.h"
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneManager.h"
#include "engine/runtime/Time.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlFrameLoop.h"
#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t Seed = 1;

struct Arguments {
    int width = 0;
    int height = 0;
    int frames = 600;
    bool full = false;
};

std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string_view>& words) {
    Arguments arguments;
    std::vector<std::string_view> positional;
    for (std::string_view word : words) {
        if (word == "--full") {
            arguments.full = true;
        } else {
            positional.push_back(word);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        return std::nullopt;
    }
    const std::size_t x = positional[0].find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParsePositive(positional[0].substr(0, x));
    const std::optional<int> height = ParsePositive(positional[0].substr(x + 1));
    const std::optional<int> frames =
        positional.size() == 2 ? ParsePositive(positional[1]) : arguments.frames;
    if (!width || !height || !frames) {
        return std::nullopt;
    }
    arguments.width = *width;
    arguments.height = *height;
    arguments.frames = *frames;
    return arguments;
}

loop_bench::LoopDriver* AddDriver(engine::SdlWindow& window, const Arguments& arguments) {
    engine::GameObject* object = engine::GameObject::Create("LoopDriver");
    object->SetActive(false);
    auto* driver = object->AddComponent<loop_bench::LoopDriver>();
    driver->window = &window;
    driver->fullPicture = arguments.full;
    driver->measuredFrames = arguments.frames;
    engine::DontDestroyOnLoad(object);
    object->SetActive(true);
    return driver;
}

std::string RendererName(engine::SdlWindow& window) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(window.renderer(), &info) != 0) {
        return "unknown";
    }
    return info.name;
}

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Report(const loop_bench::LoopDriver& driver, engine::SdlWindow& window) {
    std::vector<double> frames = driver.frameSeconds();
    const double total = std::accumulate(frames.begin(), frames.end(), 0.0);
    std::sort(frames.begin(), frames.end(), std::greater<>());
    const std::size_t slowestCount = std::max<std::size_t>(1, frames.size() / 100);
    const double slowest = std::accumulate(frames.begin(), frames.begin() + slowestCount, 0.0) / slowestCount;
    const engine::PixelSize drawable = window.drawableSize();
    std::printf("%s, %dx%d drawable, %s renderer, %s\n", SDL_GetCurrentVideoDriver(), drawable.width,
                drawable.height, RendererName(window).c_str(), driver.pictureDescription().c_str());
    std::printf("  %zu frames: %.1f fps, %.3f ms per frame, slowest 1%% %.3f ms, peak RSS %ld MiB\n",
                frames.size(), frames.size() / total, 1000 * total / frames.size(), 1000 * slowest,
                PeakResidentKilobytes() / 1024);
}

int Run(const Arguments& arguments) {
    game::SceneSettings settings;
    if (const game::DataResult loaded =
            game::SceneSettings::Load(PIXELCLOUD_CONTENT_DIR "/settings.json", settings);
        !loaded.ok) {
        std::cerr << "loop_benchmark: " << loaded.error << "\n";
        return 1;
    }
    // The solve test still runs every frame but never passes, so every measured frame is a playing frame.
    settings.solveThreshold = 0;
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");

    engine::Engine engine;
    bench_support::ScratchRun scratch(Seed);
    game::MainSceneContent content;
    // The committed content, whose sprites the tests decode.
    const auto anySprite = [](const std::filesystem::path&) { return game::DataResult{}; };
    if (const game::DataResult loaded =
            game::MainScene::LoadContent(PIXELCLOUD_CONTENT_DIR, anySprite, content);
        !loaded.ok) {
        std::cerr << "loop_benchmark: " << loaded.error << "\n";
        return 1;
    }
    engine::Time::SetTargetFrameRate(0);
    std::unique_ptr<engine::SdlBackend> backend;
    try {
        backend = std::make_unique<engine::SdlBackend>(
            engine::SdlBackendOptions{"Pixel Cloud loop benchmark", arguments.width, arguments.height});
    } catch (const std::runtime_error& error) {
        std::cerr << "loop_benchmark: " << error.what() << "\n";
        return 1;
    }
    game::MainScene::Register(settings, std::move(content));
    engine::SceneManager::LoadScene(0);
    const loop_bench::LoopDriver* driver = AddDriver(backend->window(), arguments);

    engine::RunFrameLoop(engine, *backend);
    int exitCode = 0;
    if (!driver->failure().empty()) {
        std::cerr << "loop_benchmark: " << driver->failure() << "\n";
        exitCode = 1;
    } else {
        Report(*driver, backend->window());
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Arguments> arguments =
        ParseArguments(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!arguments) {
        std::cerr << "usage: loop_benchmark WxH [FRAMES] [--full]\n"
                     "  the main scene in a WxH window, FRAMES (default 600) frames timed while the cloud is "
                     "dragged;\n  --full plays a 64 x 64 picture of 4096 pixels instead of the tutorial\n";
        return 2;
    }
    return Run(*arguments);
}
