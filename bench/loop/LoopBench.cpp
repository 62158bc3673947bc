// The whole frame loop of the game, timed by the wall clock: the main scene in an SDL window of the given
// size, unpaced and without vsync, with the cloud dragged round a circle every frame. Prints frames per
// second, the mean frame and the mean of the slowest 1% of frames, the process's peak memory, and how long
// after the process started the main scene's first frame ran.
//
//   loop_benchmark WxH [FRAMES] [--full] [--versus-bare | --bare-only]
//
// FRAMES (default 600) are measured after a warm-up; --full plays a 64 x 64 picture of 4096 pixels
// instead of the first tutorial picture. --versus-bare plays the full picture and times the game's frames
// against the bare program's (BareFrame) on the same window and renderer, interleaved in blocks of ten,
// FRAMES of each, and prints both medians and their ratio. --bare-only runs FRAMES bare frames alone, with
// no engine, for the bare program's peak memory. SDL_VIDEODRIVER chooses the video driver as usual.

#include "bench/BenchSupport.h"
#include "bench/loop/BareFrame.h"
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
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <numeric>
#include <optional>
#include <sstream>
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
    bool versusBare = false;
    bool bareOnly = false;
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
        } else if (word == "--versus-bare") {
            arguments.versusBare = true;
            arguments.full = true;
        } else if (word == "--bare-only") {
            arguments.bareOnly = true;
        } else {
            positional.push_back(word);
        }
    }
    if (positional.empty() || positional.size() > 2 || (arguments.versusBare && arguments.bareOnly)) {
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

// Seconds since the kernel started this process (its start time in /proc, in clock ticks since boot), so
// that loading the program and its libraries counts too; negative when it cannot be read.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return -1;
    }
    // The fields after the command name, which is in parentheses and may hold spaces; start time is the
    // 22nd field, the 20th after the name.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 0; i < 19 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    if (!(fields >> startTicks)) {
        return -1;
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double MedianMilliseconds(std::vector<double> seconds) {
    return 1000 * bench_support::Median(std::move(seconds));
}

// The game's frames and the bare program's, interleaved in blocks on the same window and renderer, once the
// drag is warm; the engine runs only in its own blocks.
int RunVersusBare(engine::Engine& engine, engine::SdlBackend& backend, const loop_bench::LoopDriver& driver,
                  int frames) {
    constexpr int BlockFrames = 10;
    constexpr float FrameSeconds = 1.0f / 60.0f;
    engine.SetFrameStages(&backend);
    for (int i = 0; i < 100000 && !driver.warmedUp() && driver.failure().empty(); ++i) {
        engine.Step(FrameSeconds);
    }
    if (!driver.warmedUp()) {
        engine.SetFrameStages(nullptr);
        std::cerr << "loop_benchmark: "
                  << (driver.failure().empty() ? "the drag never warmed up" : driver.failure()) << "\n";
        return 1;
    }
    const engine::PixelSize drawable = backend.window().drawableSize();
    loop_bench::BareFrame bare(backend.window().renderer(), drawable.width, drawable.height);
    std::vector<double> game;
    std::vector<double> reference;
    for (int block = 0; block * BlockFrames < frames; ++block) {
        const auto gameBlock = [&] {
            for (int i = 0; i < BlockFrames; ++i) {
                game.push_back(bench_support::SecondsOf([&] { engine.Step(FrameSeconds); }));
            }
        };
        const auto bareBlock = [&] {
            for (int i = 0; i < BlockFrames; ++i) {
                reference.push_back(bench_support::SecondsOf([&] { bare.Draw(); }));
            }
        };
        if (block % 2 == 0) {
            gameBlock();
            bareBlock();
        } else {
            bareBlock();
            gameBlock();
        }
    }
    engine.SetFrameStages(nullptr);
    if (!driver.failure().empty()) {
        std::cerr << "loop_benchmark: " << driver.failure() << "\n";
        return 1;
    }
    const double gameMedian = MedianMilliseconds(game);
    const double bareMedian = MedianMilliseconds(reference);
    std::printf("%s, %dx%d drawable, %s renderer, game against the bare program\n",
                SDL_GetCurrentVideoDriver(), drawable.width, drawable.height,
                RendererName(backend.window()).c_str());
    std::printf("  %zu frames each: game %.3f ms, bare %.3f ms (medians), ratio %.3f\n", game.size(),
                gameMedian, bareMedian, gameMedian / bareMedian);
    return 0;
}

// The bare program alone: SDL, a window and a renderer made as SdlWindow makes them, and the bare frames.
int RunBareOnly(const Arguments& arguments) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "loop_benchmark: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Bare SDL program", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, arguments.width,
                         arguments.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    if (window && !renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        std::cerr << "loop_benchmark: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<double> frames;
    {
        loop_bench::BareFrame bare(renderer, width, height);
        for (int i = 0; i < arguments.frames; ++i) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            frames.push_back(bench_support::SecondsOf([&] { bare.Draw(); }));
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("%s, %dx%d drawable, %s renderer, bare program\n", SDL_GetCurrentVideoDriver(), width, height,
                info.name);
    std::printf("  %zu frames: %.3f ms per frame (median), peak RSS %ld MiB\n", frames.size(),
                MedianMilliseconds(frames), PeakResidentKilobytes() / 1024);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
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
    std::printf("  main scene's first frame %.0f ms after the process started\n",
                1000 * driver.mainSceneSecondsAfterStart());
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
    loop_bench::LoopDriver* driver = AddDriver(backend->window(), arguments);
    driver->sinceProcessStart = SecondsSinceProcessStart;
    if (arguments.versusBare) {
        driver->measuredFrames = 0;
        return RunVersusBare(engine, *backend, *driver, arguments.frames);
    }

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
        std::cerr << "usage: loop_benchmark WxH [FRAMES] [--full] [--versus-bare | --bare-only]\n"
                     "  the main scene in a WxH window, FRAMES (default 600) frames timed while the cloud is "
                     "dragged;\n  --full plays a 64 x 64 picture of 4096 pixels instead of the tutorial\n";
        return 2;
    }
    return arguments->bareOnly ? RunBareOnly(*arguments) : Run(*arguments);
}
