#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Object.h"
#include "game/core/Singleton.h"
#include "game/gameplay/Level.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Behaviour;
} // namespace engine

namespace game {

// Turns the pixel cloud by the player's drags and tests every frame whether it is seen from one of the
// solution directions. On a solve it records the completion, snaps the cloud home while the hidden colours
// fade in, and then raises Finished. It turns its own transform, so it sits on the builder's picture root or
// an ancestor of it.
//
// A level (Level.h), as PictureRotate plays it:
//   PrepareForPicture          the previous level ends; rotation off; RandomizeStart and
//   EnableRotationDelayed
//                              wait for PictureBuilt
//   PictureBuilt               random start orientation; rotation on 0.1 s of real time later, if the
//                              level is still being played
//   every frame while on       drag and arrow-key increment about the world axes, pixel facing, solve test
//   Solved                     rotation off, completion bookkeeping, snap routine
//   snap and reveal both done  Finished, and the level ends
// A level also ends early: on home or back (EndLevel), on a refused build, and when the next level starts.
// An ended level's rotation is off, its routines are stopped and its cell and callback dropped, so nothing of
// it is raised or recorded afterwards. One left after its solve has still reached its end: LevelLeft says
// so, and the level progress counts it.
class PictureRotate : public Singleton<PictureRotate> {
public:
    class Vector3Event : public engine::Event<engine::Vector3> {};

    // Degrees of turn per full screen width (or height) of drag.
    float sensitivity = 10;
    // Solution orientations as (pitch, yaw) with roll 0, in read-back form (see ValidateTargetAngles). The
    // first entry is also how a completed picture is displayed.
    std::vector<engine::Vector2> targetAngles;
    // Solve angle in degrees; an angle exactly equal to it does not solve.
    float solveThreshold = 0.5f;
    // Pictures solved since the app started.
    int finishedThisRun = 0;

    PictureRotate();
    // A copy would carry a Solved listener bound to the original.
    PictureRotate(const PictureRotate&) = delete;

    bool RotationEnabled() const { return rotationEnabled; }
    // Degrees between the cloud's orientation, roll aside, and the nearest solution; 0 without targets.
    float AngleToNearestTarget() const;
    // Raised once per solve with the matched target as (pitch, yaw, 0). OnSolved is its first listener.
    Vector3Event& Solved() { return solved; }
    // Raised when the snap and the colour reveal are both over.
    engine::Event<>& Finished() { return finished; }
    // Raised by every PrepareForPicture with where the level was started from; the win screen keeps it.
    engine::Event<OutcomeKind>& LevelPrepared() { return levelPrepared; }
    // Raised when a level ends before its Finished, with the level as it was.
    engine::Event<const Level&>& LevelLeft() { return levelLeft; }

    // Starts a level: the previous one ends and its picture is torn down, the level is prepared, and the
    // build of its picture runs on the runner, all in this frame.
    void StartLevel(engine::Behaviour& runner, LevelStart start);
    // Ends the previous level and prepares the next one, without a picture of its own; called in the frame
    // its build routine starts, before PictureBuilt. The cell and the callback may be none.
    void PrepareForPicture(OutcomeKind outcome, engine::Ref<LevelCell> cell, std::function<void()> completed);
    // Ends the level being played, if there is one, before its Finished.
    void EndLevel();
    // The level being played, or none.
    const Level* CurrentLevel() const { return level ? &*level : nullptr; }
    void SetRotation(engine::Vector3 eulerAngles);
    void OnSolved(engine::Vector3 target);
    // The hint's turn, for the caller to run: from the frame it starts, the cloud turns towards 3 degrees of
    // pitch and 3 of yaw from the front view on the side the cloud is on (a read-back angle above 180 is a
    // turn the other way; exactly 0 counts as below), keeping its roll, by a fixed step that brings it there
    // in about two seconds. It ends once there, or one frame after rotation is switched off (a solve, a new
    // level). The last few degrees are the player's: the target is well outside the solve threshold, and
    // drags go on working meanwhile.
    engine::Routine HintRoutine();
    // Runs the hint's turn on the runner as a routine of the level being played; nothing without a level.
    void StartHint(engine::Behaviour& runner);

protected:
    // Reports the previous run's solves and drops targets the snap could never end on.
    void Start() override;
    void Update() override;

private:
    void ConnectBuilder();
    void CheckSolved();
    void RandomizeStart();
    void EnableRotationDelayed();
    void ReportPreviousRun();
    void DropInvalidTargets();
    void RecordCompletion();
    engine::Routine SnapRoutine(engine::Vector3 target);
    bool Plays(int levelId) const { return level && level->id == levelId; }
    // The level ends: rotation off, its routines stopped, nothing of it left listening.
    Level Close();

    bool rotationEnabled = false;
    std::optional<Level> level;
    int levelsStarted = 0;
    Vector3Event solved;
    engine::Event<> finished;
    engine::Event<OutcomeKind> levelPrepared;
    engine::Event<const Level&> levelLeft;
};

} // namespace game
