#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestEngine.h"

#include <string>
#include <vector>

namespace testing_support {

// Palette of the test pictures: entry 0 is clear, then red, green, blue and a half-transparent white.
std::vector<engine::Color> TestPalette();

// A picture drawn as text, top row first as it reads: '.' is an empty cell, a digit the palette index.
game::Palette PictureFromRows(const std::vector<std::string>& rows);
// A width x height picture with every cell set to value.
game::Palette FullPicture(int width, int height, std::uint8_t value = 1);

// A behaviour that only runs routines, standing in for the gallery cells that start builds.
struct RoutineRunner : engine::Behaviour {};

// The builder's scene as the game assembles it: a main camera, a picture root at the origin, a pool root,
// an inactive pixel template with a sprite renderer, a CreatePicture with those fields, a picture database
// named "Gallery" and a runner for the builds. Analytics events are recorded.
struct PictureTestScene {
    explicit PictureTestScene(unsigned seed = 1);

    // Steps until the pool is full: the start-up frame and the 21 after it.
    void FillPool();
    // Adds the picture to the database and returns its index.
    int AddPicture(game::Palette picture);
    engine::RoutineHandle Build(int pictureIndex, bool showFinished = false, int clusterChance = 0,
                                int clusterChanceStep = 0);
    // The placed pixel for grid cell (x, y), found by its world x and y, which grouping and scatter keep.
    engine::Transform* PixelAtCell(const game::Palette& picture, int x, int y) const;

    std::vector<engine::Transform*> RootChildren() const;
    std::vector<engine::Transform*> Groups() const;

    TestEngine run;
    AnalyticsRecording analytics;
    engine::Camera* camera;
    engine::Transform* pictureRoot;
    engine::Transform* poolRoot;
    engine::GameObject* pixelTemplate;
    game::PictureDataBase* database;
    game::CreatePicture* builder;
    RoutineRunner* runner;
};

} // namespace testing_support
