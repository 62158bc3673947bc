#include "bench/AllocationCounter.h"
#include "bench/BenchSupport.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteBatch.h"
#include "engine/runtime/FrameStages.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBatch.h"
#include "game/gallery/LevelShortcut.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/UIController.h"
#include "game/scenes/MainScene.h"
#include "game/settings/SceneSettings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

using namespace engine;

namespace {

// The engine's share of drawing, without a window: the world's batch and the interface's batch.
class HeadlessDrawing : public FrameStages {
public:
    void Draw() override {
        if (const Camera* camera = Camera::main()) {
            sprites.Build(*camera, Screen::width(), Screen::height());
        }
        interface.Build();
    }

private:
    SpriteBatch sprites;
    UiBatch interface;
};

// The real main scene from the committed settings and content, headless with the engine's drawing, on a
// fresh data folder (a first start, at the consent) or opening one gallery picture at once.
class MainSceneBench {
public:
    explicit MainSceneBench(std::optional<game::PictureChoice> startLevel = {}) {
        Log::SetEcho(false);
        Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
        game::SceneSettings settings;
        const std::filesystem::path content = PIXELCLOUD_CONTENT_DIR;
        if (!game::SceneSettings::Load(content / "settings.json", settings).ok) {
            throw std::runtime_error("cannot read the settings");
        }
        game::MainSceneContent sceneContent;
        if (!game::MainScene::LoadContent(
                 content, [](const std::filesystem::path&) { return game::DataResult{}; }, sceneContent)
                 .ok) {
            throw std::runtime_error("cannot read the content");
        }
        sceneContent.startLevel = startLevel;
        settings.solveThreshold = 0;
        run.SetFrameStages(&drawing);
        SceneManager::LoadScene(game::MainScene::Register(settings, std::move(sceneContent)));
        Steps(120);
    }
    ~MainSceneBench() { run.SetFrameStages(nullptr); }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            run.Step(bench_support::FrameSeconds);
        }
    }

    // Steps through the benchmark's frames, each after prepare, counting the allocations of the frames.
    // The first warmUpFrames go the same way uncounted: the interface batch keeps each item's text and
    // lines, and reaches its largest sizes once every text has passed through every item.
    void Measure(benchmark::State& state, const std::function<void(int)>& prepare = {},
                 int warmUpFrames = 0) {
        long allocations = 0;
        int relistingFrames = 0;
        int frame = 0;
        for (; frame < warmUpFrames; ++frame) {
            if (prepare) {
                prepare(frame);
            }
            run.Step(bench_support::FrameSeconds);
        }
        frame = 0;
        std::uint64_t contentsSeen = Scene::contentsStamp();
        for (auto _ : state) {
            if (prepare) {
                prepare(frame);
            }
            const long before = bench_support::HeapAllocations();
            run.Step(bench_support::FrameSeconds);
            allocations += bench_support::HeapAllocations() - before;
            relistingFrames += Scene::contentsStamp() != contentsSeen ? 1 : 0;
            contentsSeen = Scene::contentsStamp();
            ++frame;
        }
        state.counters["allocations_per_frame"] = frame > 0 ? static_cast<double>(allocations) / frame : 0;
        // Frames whose scenes' contents changed since the frame before, by the frame or the calls before
        // it: the sprite batch lists the renderers again in such frames.
        state.counters["relisting_frames"] = relistingFrames;
        state.counters["allocations"] = static_cast<double>(allocations);
    }

    Engine run;
    bench_support::ScratchRun scratch;
    HeadlessDrawing drawing;
};

game::UIController& Screens() {
    return game::UIController::Instance();
}

// The first start's consent, shown and still.
void BM_Allocations_Consent(benchmark::State& state) {
    MainSceneBench scene;
    scene.Measure(state);
}

// The gallery, its scroll dragged up and down by a finger held on it.
void BM_Allocations_GalleryScrolling(benchmark::State& state) {
    MainSceneBench scene;
    Screens().privacyPanel->gameObject()->SetActive(false);
    Screens().ShowPanel(*Screens().galleryPanel);
    scene.Steps(120);
    const Vector2 centre = Canvas::ScreenCentreOf(*Screens().galleryPanel->gameObject());
    EventSystem::Press(centre);
    scene.Steps(2);
    scene.Measure(
        state,
        [&](int frame) {
            const float offset = static_cast<float>((frame / 30) % 2 == 0 ? frame % 30 : 30 - frame % 30);
            EventSystem::Move({centre.x, centre.y + offset * 20});
        },
        120);
}

// Panels fading: the gallery fading out and back in, over and over; the calls that start each fade run
// between the frames measured.
void BM_Allocations_PanelsFading(benchmark::State& state) {
    MainSceneBench scene;
    Screens().privacyPanel->gameObject()->SetActive(false);
    Screens().ShowPanel(*Screens().galleryPanel);
    scene.Steps(120);
    game::CanvasGroupAnimation& gallery = *Screens().galleryPanel;
    bool showing = true;
    scene.Measure(state, [&](int frame) {
        if (frame % 20 == 0) {
            showing = !showing;
            if (showing) {
                Screens().ShowPanel(gallery);
            } else {
                Screens().HidePanel(gallery);
            }
        }
    });
}

// A gallery picture in play, the cloud dragged back and forth.
void BM_Allocations_Playing(benchmark::State& state) {
    MainSceneBench scene(game::PictureChoice{game::PictureSource::Gallery, 0});
    game::PictureRotate& rotate = game::PictureRotate::Instance();
    for (int i = 0; i < 600 && !rotate.RotationEnabled(); ++i) {
        scene.Steps(1);
    }
    if (!rotate.RotationEnabled()) {
        state.SkipWithError("the picture never became playable");
        return;
    }
    scene.Measure(state, [&](int frame) {
        const float direction = frame % 2 == 0 ? 1.0f : -1.0f;
        game::InputPanel::Instance().SetDeltaX(0.01f * direction);
        game::InputPanel::Instance().SetDeltaY(0.005f * direction);
    });
}

} // namespace

BENCHMARK(BM_Allocations_Consent)->Iterations(600);
BENCHMARK(BM_Allocations_GalleryScrolling)->Iterations(600);
BENCHMARK(BM_Allocations_PanelsFading)->Iterations(600);
BENCHMARK(BM_Allocations_Playing)->Iterations(600);
