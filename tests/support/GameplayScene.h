#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/rendering/Camera.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/PictureRotate.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/panels/UIController.h"
#include "game/picture/CreatePicture.h"
#include "game/picture/DataBaseGetter.h"
#include "game/picture/PictureDataBase.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TestEngine.h"

#include <filesystem>
#include <vector>

namespace testing_support {

// The playing field of the main scene, assembled in code: a main camera, the picture root at the origin
// carrying PictureRotate, the pixel pool with its template, CreatePicture, a gallery database with one
// picture, a full-screen InputPanel under a canvas with the six hidden panels of a UIController over it, and
// LevelProgress.
// The save store's key prefix is "pc_", so keys written past it stand out. Analytics events are recorded.
struct GameplayScene {
    static constexpr const char* KeyPrefix = "pc_";

    // A run on a fresh data folder, or on the given one (kept afterwards) to continue an earlier run.
    explicit GameplayScene(std::vector<engine::Vector2> targetAngles = {{0, 0}}, unsigned seed = 1,
                           const std::filesystem::path& dataFolder = {});

    // Runs the start-up frames until the pixel pool is full, so the largest picture can be built.
    void StartUp();
    // A level from the gallery, its picture built on the build runner. The cell may be none.
    void StartLevel(int pictureIndex, game::LevelCell* cell = nullptr);
    // Raises PictureBuilt without a build and steps until rotation is enabled.
    void EnableRotationWithoutPicture();
    // Steps until Finished has been raised count times in all; false if it did not happen in time.
    bool StepUntilFinished(int count = 1, int maxFrames = 2000);

    TestEngine run;
    AnalyticsRecording analytics;
    engine::Camera* camera;
    game::PictureRotate* rotate;
    engine::Transform* pictureRoot;
    engine::Transform* poolRoot;
    engine::GameObject* pixelTemplate;
    game::PictureDataBase* database;
    game::CreatePicture* builder;
    game::InputPanel* input;
    game::LevelProgress* progress;
    game::UIController* ui;
    game::CanvasGroupAnimation* ratePanel;
    engine::Behaviour* buildRunner;
    int solvedCount = 0;
    int finishedCount = 0;
};

// A 9 x 9 picture of colour 1: the corner pixels lie outside the central circle and start hidden.
game::Palette SquarePicture(int side = 9);

} // namespace testing_support
