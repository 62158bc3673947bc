#include "tools/Preview.h"

#include "engine/loop/Engine.h"
#include "engine/loop/RunServices.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/PictureDataBase.h"
#include "game/scenes/InterfaceKit.h"
#include "tools/PngFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float FrameSeconds = 1.0f / 60.0f;
// Far more than the pool and the grouping of the largest picture take.
constexpr int MaxBuildFrames = 5000;
// About the width of each view; the scale is a whole number of image pixels per square.
constexpr int ViewPixels = 480;
constexpr int GapPixels = 16;
// Room beside the cloud, in squares.
constexpr float Margin = 1;

// The run's data folder: the builder's start counts a first try in the store.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pixel-cloud-preview-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder under " +
                                     std::filesystem::temp_directory_path().string());
        }
        folder = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

struct BuildRunner : engine::Behaviour {};

// A pixel as the camera sees it: every pixel and cluster faces the camera (CreatePicture::UpdatePixelFacing),
// so each is a unit square on screen at its centre's x and y, nearer the smaller its z.
struct Square {
    engine::Vector3 centre;
    engine::Color color;
};

// The builder's scene as the main scene has it, without the interface.
struct BuildScene {
    BuildScene() {
        GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        root = GameObject::Create("Picture")->transform();
        GameObject* pixel = GameObject::Create("Pixel");
        pixel->AddComponent<engine::SpriteRenderer>();
        pixel->SetActive(false);
        GameObject* builderObject = GameObject::Create("CreatePicture");
        builderObject->SetActive(false);
        builder = builderObject->AddComponent<game::CreatePicture>();
        builder->pixelTemplate = pixel;
        builder->pictureRoot = root;
        builder->poolRoot = GameObject::Create("Pool")->transform();
        builderObject->SetActive(true);
        runner = GameObject::Create("Preview")->AddComponent<BuildRunner>();
        database = runner->gameObject()->AddComponent<game::PictureDataBase>();
    }

    std::vector<Square> View(engine::Vector3 angles) const {
        root->SetEulerAngles(angles);
        builder->UpdatePixelFacing();
        std::vector<Square> squares;
        for (const engine::Ref<Transform>& placed : builder->PlacedObjects()) {
            const auto* renderer = placed->gameObject()->GetComponent<engine::SpriteRenderer>();
            if (renderer && renderer->color.a > 0) {
                squares.push_back({placed->position(), renderer->color});
            }
        }
        return squares;
    }

    Transform* root;
    game::CreatePicture* builder;
    BuildRunner* runner;
    game::PictureDataBase* database;
};

float Extent(const std::vector<Square>& squares) {
    float extent = 0;
    for (const Square& square : squares) {
        extent = std::max({extent, std::abs(square.centre.x), std::abs(square.centre.y)});
    }
    return extent + 0.5f + Margin;
}

void Fill(game::Texture& image, int left, int bottom, int width, int height, engine::Color color) {
    for (int x = std::max(left, 0); x < std::min(left + width, image.width()); ++x) {
        for (int y = std::max(bottom, 0); y < std::min(bottom + height, image.height()); ++y) {
            image.SetTexel(x, y, color);
        }
    }
}

// Far squares first, so that near ones cover them.
void DrawView(game::Texture& image, std::vector<Square> squares, int left, float extent, int scale) {
    std::stable_sort(squares.begin(), squares.end(),
                     [](const Square& a, const Square& b) { return a.centre.z > b.centre.z; });
    for (const Square& square : squares) {
        const int x = left + static_cast<int>(std::lround((square.centre.x - 0.5f + extent) * scale));
        const int y = static_cast<int>(std::lround((square.centre.y - 0.5f + extent) * scale));
        Fill(image, x, y, scale, scale, square.color);
    }
}

game::Texture DrawSideBySide(const std::vector<Square>& front, const std::vector<Square>& turned) {
    const float extent = std::max(Extent(front), Extent(turned));
    const int scale = std::max(2, static_cast<int>(static_cast<float>(ViewPixels) / (2 * extent)));
    const int view = static_cast<int>(std::ceil(2 * extent * static_cast<float>(scale)));
    game::Texture image(2 * view + GapPixels, view);
    Fill(image, 0, 0, image.width(), image.height(), game::Theme::Sky);
    Fill(image, view, 0, GapPixels, view, game::Theme::Paper);
    DrawView(image, front, 0, extent, scale);
    DrawView(image, turned, view + GapPixels, extent, scale);
    return image;
}

std::string LastError(const engine::LogCapture& capture) {
    std::string error = "the builder refused it";
    for (const engine::LogLine& line : capture.Lines()) {
        if (line.level == engine::LogLevel::Error) {
            error = line.message;
        }
    }
    return error;
}

// Builds the picture for play and draws it; the fault when it cannot.
game::DataResult BuildAndDraw(const std::filesystem::path& sprite, const std::filesystem::path& output,
                              Preview::Clustering clustering, engine::Engine& engine,
                              const engine::LogCapture& capture) {
    if (const game::TextureRead read = PngFile::Read(sprite); !read.texture) {
        return game::DataResult::Failure(sprite.string() + ": cannot be read: " + read.error);
    }
    BuildScene scene;
    // The builder's start, where its pool begins to fill, runs in the first frame.
    engine.Step(FrameSeconds);
    scene.database->pictures.push_back({});
    scene.database->pictures[0].sprite = std::make_shared<engine::Sprite>(sprite);
    if (const game::DataResult generated = scene.database->Generate(
            [](const engine::Sprite& read) { return PngFile::Read(read.texturePath); });
        !generated.ok) {
        return game::DataResult::Failure(generated.error);
    }
    bool built = false;
    bool refused = false;
    scene.builder->PictureBuilt().AddListener([&built] { built = true; });
    scene.builder->BuildRefused().AddListener([&refused] { refused = true; });
    scene.runner->StartRoutine(
        scene.builder->BuildPicture(*scene.database, 0, false, clustering.chance, clustering.step));
    for (int frame = 0; frame < MaxBuildFrames && !built && !refused; ++frame) {
        engine.Step(FrameSeconds);
    }
    if (!built) {
        return game::DataResult::Failure(sprite.string() + ": " + LastError(capture));
    }
    return PngFile::Write(
        output, DrawSideBySide(scene.View(engine::Vector3::zero()), scene.View(Preview::TurnedAngles)));
}

} // namespace

game::DataResult Preview::Render(const std::filesystem::path& sprite, const std::filesystem::path& output,
                                 Clustering clustering) {
    try {
        const ScratchFolder folder;
        const engine::LogCapture capture;
        engine::Engine engine;
        const engine::RunServices services(engine::RunSettings{folder.path(), Seed, std::nullopt});
        // The builder's log lines belong to the game; a refusal's is reported as the error.
        engine::Log::SetEcho(false);
        return BuildAndDraw(sprite, output, clustering, engine, capture);
    } catch (const std::runtime_error& error) {
        return game::DataResult::Failure(error.what());
    }
}

} // namespace tools
