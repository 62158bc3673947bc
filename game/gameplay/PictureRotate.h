#pragma once

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Object.h"
#include "game/core/Singleton.h"
#include "game/gameplay/LevelCell.h"
#include "game/gameplay/OutcomeKind.h"

#include <functional>
#include <vector>

namespace game {

// Turns the pixel cloud by the player's drags and tests every frame whether it is seen from one of the
// solution directions. On a solve it records the completion, snaps the cloud home while the hidden colours
// fade in, and then raises Finished. It turns its own transform, so it sits on the builder's picture root or
// an ancestor of it.
//
// A level, as PictureRotate sees it:
//   PrepareForPicture          rotation off; RandomizeStart and EnableRotationDelayed wait for PictureBuilt
//   PictureBuilt               random start orientation; rotation on 0.1 s of real time later, unless
//                              another level was prepared meanwhile
//   every frame while on       drag increment about the world axes, pixel facing, solve test
//   Solved                     rotation off, completion bookkeeping, snap routine
//   snap and reveal both done  Finished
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
    engine::Ref<LevelCell> currentCell;
    std::function<void()> onCompleted;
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

    // Prepares for the next level; called in the frame the build routine starts, before PictureBuilt.
    // The cell and the callback may be none.
    void PrepareForPicture(OutcomeKind outcome, engine::Ref<LevelCell> cell, std::function<void()> completed);
    void SetRotation(engine::Vector3 eulerAngles);
    void OnSolved(engine::Vector3 target);
    // The hint's turn, for the caller to run: from the frame it starts, the cloud turns towards 3 degrees of
    // pitch and 3 of yaw from the front view, each signed as the current angle reads (-3 only for exactly 0),
    // keeping its roll, by a fixed step that brings it there in about two seconds. It ends once there, or
    // one frame after rotation is switched off (a solve, a new level). The last few degrees are the
    // player's: the target is well outside the solve threshold, and drags go on working meanwhile.
    engine::Routine HintRoutine();

protected:
    // Reports the previous run's solves and drops targets the snap could never end on.
    void Start() override;
    void Update() override;

private:
    void ConnectBuilder();
    void CheckSolved();
    void RandomizeStart();
    void EnableRotation() { rotationEnabled = true; }
    void EnableRotationDelayed();
    void ReportPreviousRun();
    void DropInvalidTargets();
    void RecordCompletion();
    engine::Routine SnapRoutine(engine::Vector3 target);

    bool rotationEnabled = false;
    // Counts PrepareForPicture calls, so that a delayed rotation start waits on the level it was made for.
    int levelsPrepared = 0;
    Vector3Event solved;
    engine::Event<> finished;
    engine::Event<OutcomeKind> levelPrepared;
};

} // namespace game
