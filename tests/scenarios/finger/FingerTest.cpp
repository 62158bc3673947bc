// A person finishing a level by hand: the finger of Finger.h, from 10 to 20 degrees off the solution, must
// land the solve within 30 s of game time in at least 95 of 100 trials on every picture here. CI plays a few
// seeded trials of each; scripts/finger.sh plays the full hundred and reports the rates and times, on the
// shipped settings or on others (PIXELCLOUD_FINGER_SENSITIVITY, PIXELCLOUD_FINGER_THRESHOLD).
#include "tests/scenarios/finger/Finger.h"
#include "app/SpriteDecoding.h"
#include "engine/math/Random.h"
#include "engine/objects/SceneManager.h"
#include "game/gameplay/PictureRotate.h"
#include "game/picture/DataBaseGetter.h"
#include "game/scenes/MainScene.h"
#include "tests/engine/sdl/SdlScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using testing_support::Finger;
using testing_support::FingerOutcome;

namespace {

const std::filesystem::path Content = std::filesystem::path(PIXELCLOUD_SOURCE_DIR) / "content";
constexpr float TimeAllowed = 30;

struct Level {
    const char* name;
    game::PictureChoice choice;
};

const Level Levels[] = {
    {"tutorial apple 10 x 10", {game::PictureSource::Tutorial, 0}},
    {"tutorial house 12 x 12", {game::PictureSource::Tutorial, 1}},
    {"tutorial fish 12 x 10", {game::PictureSource::Tutorial, 2}},
    {"small: cat 16 x 16", {game::PictureSource::Gallery, 3}},
    {"middle: lion 32 x 32", {game::PictureSource::Gallery, 18}},
    {"full: sunset 64 x 64", {game::PictureSource::Gallery, 39}},
};

std::optional<float> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<float>(std::strtof(value, nullptr)) : std::nullopt;
}

// The shipped settings, or others asked for to compare.
game::SceneSettings Settings() {
    game::SceneSettings settings;
    const game::DataResult loaded = game::SceneSettings::Load(Content / "settings.json", settings);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    settings.sensitivity =
        FromEnvironment("PIXELCLOUD_FINGER_SENSITIVITY").value_or(settings.sensitivity.value());
    settings.solveThreshold =
        FromEnvironment("PIXELCLOUD_FINGER_THRESHOLD").value_or(settings.solveThreshold.value());
    return settings;
}

const game::Palette& PictureOf(game::PictureChoice choice) {
    const game::DataBaseGetter& databases = game::DataBaseGetter::Instance();
    const game::PictureDataBase& database = choice.source == game::PictureSource::Tutorial
                                                ? *databases.tutorialDatabase
                                                : *databases.galleryDatabase;
    return database.pictures[static_cast<std::size_t>(choice.index)];
}

// One trial: the level opened at once in a headless window, its cloud set 10 to 20 degrees off the
// solution in a direction the seed picks, then the finger plays it.
FingerOutcome PlayTrial(const game::SceneSettings& settings, const game::MainSceneContent& content,
                        game::PictureChoice choice, unsigned seed) {
    testing_support::TestEngine run(seed);
    engine::SdlBackend backend(testing_support::HeadlessBackendOptions());
    run.engine().SetFrameStages(&backend);
    game::MainSceneContent level = content;
    level.startLevel = choice;
    engine::SceneManager::LoadScene(game::MainScene::Register(settings, std::move(level)));
    FingerOutcome outcome;
    if (run.StepUntil(
            [] {
                return engine::FindFirstObjectByType<game::PictureRotate>() &&
                       game::PictureRotate::Instance().RotationEnabled();
            },
            600)) {
        // The build switches its squares on over 20 frames; the finger comes once the cloud is whole.
        run.Step(30);
        std::mt19937 random(seed);
        const float off = std::uniform_real_distribution<float>(10, 20)(random);
        const float heading = std::uniform_real_distribution<float>(0, 2 * std::numbers::pi_v<float>)(random);
        const engine::Vector2 target = settings.targetAngles.front();
        game::PictureRotate::Instance().SetRotation(
            {target.x + off * std::cos(heading), target.y + off * std::sin(heading), 0});
        run.Step();
        outcome = Finger(run, backend, PictureOf(choice), seed).Finish(TimeAllowed);
    }
    run.engine().SetFrameStages(nullptr);
    return outcome;
}

int Trials() {
    return static_cast<int>(FromEnvironment("PIXELCLOUD_FINGER_TRIALS").value_or(3));
}

std::string Report(const char* name, const std::vector<FingerOutcome>& outcomes) {
    std::vector<float> times;
    for (const FingerOutcome& outcome : outcomes) {
        if (outcome.solved) {
            times.push_back(outcome.seconds);
        }
    }
    std::sort(times.begin(), times.end());
    std::ostringstream line;
    line << name << ": " << times.size() << " of " << outcomes.size() << " solved within " << TimeAllowed
         << " s";
    if (!times.empty()) {
        line << "; median " << times[times.size() / 2] << " s, slowest " << times.back() << " s";
    }
    return line.str();
}

} // namespace

TEST(Finger, APlayerFinishesEveryKindOfPictureByEyeWithinHalfAMinute) {
    const game::SceneSettings settings = Settings();
    game::MainSceneContent content;
    {
        const testing_support::TestEngine reading;
        const game::DataResult read = game::MainScene::LoadContent(Content, app::DecodeSprite, content);
        ASSERT_TRUE(read.ok) << read.error;
    }
    std::cout << "sensitivity " << *settings.sensitivity << ", solve threshold " << *settings.solveThreshold
              << "\n";
    for (const Level& level : Levels) {
        std::vector<FingerOutcome> outcomes;
        for (int trial = 0; trial < Trials(); ++trial) {
            outcomes.push_back(
                PlayTrial(settings, content, level.choice, 1000 + static_cast<unsigned>(trial)));
        }
        const std::string report = Report(level.name, outcomes);
        std::cout << report << std::endl;
        const auto solved = std::count_if(outcomes.begin(), outcomes.end(), [](auto& o) { return o.solved; });
        EXPECT_GE(static_cast<double>(solved), std::ceil(0.95 * static_cast<double>(outcomes.size())))
            << report;
    }
}
