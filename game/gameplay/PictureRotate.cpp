#include "game/gameplay/PictureRotate.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/objects/Transform.h"
#include "engine/platform/Analytics.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "game/core/SaveKeys.h"
#include "game/gameplay/InputPanel.h"
#include "game/gameplay/Instruments.h"
#include "game/gameplay/TargetAngles.h"
#include "game/picture/CreatePicture.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float RotationStartDelay = 0.1f;
// Phase 1 of the snap turns the viewing direction home this much faster than phase 2 removes the roll.
constexpr float AlignSpeedFactor = 1.5f;
// The hint stops this many degrees of pitch and of yaw short of the front view.
constexpr float HintOffset = 3;
// The side of the front view a read-back angle lies on: above 180 degrees it reads a turn the other way. The
// hint stops short on the cloud's own side, so its turn never passes through the solution.
float HintSide(float angle) {
    return angle > 0 && angle < 180 ? 1.0f : -1.0f;
}

// The share of its whole turn that the hint makes per second of frame time: about two seconds in all.
constexpr float HintTurnPerSecond = 0.5f;

// A held arrow key turns this many degrees a second of game time: fine enough to stop inside the solve
// window, and one notch of the wheel this many degrees of yaw.
constexpr float KeyTurnPerSecond = 10;
constexpr float WheelTurnDegrees = 1;

// The frame's turn from the keyboard and the wheel, with a drag's signs: up and right turn as a drag up and
// to the right does, and the wheel turned away turns as a drag to the right.
Vector3 KeyTurn() {
    using engine::Input;
    using engine::Key;
    const float step = KeyTurnPerSecond * engine::Time::deltaTime();
    const auto held = [](Key key) { return Input::GetKey(key) ? 1.0f : 0.0f; };
    return {(held(Key::Up) - held(Key::Down)) * step,
            -(held(Key::Right) - held(Key::Left)) * step - Input::mouseScrollDelta() * WheelTurnDegrees, 0};
}

// Turns by at most maxDegrees towards the goal; true when this turn reaches it. The snap's phases end on
// the read-back angles, which for many goals miss by a few millionths of a degree after the float round
// trip; having reached the goal ends a phase as well, so the snap cannot turn in place forever.
bool TurnTowards(engine::Transform& own, Quaternion goal, float maxDegrees) {
    const float angle = Quaternion::Angle(own.rotation(), goal);
    own.SetRotation(Quaternion::RotateTowards(own.rotation(), goal, maxDegrees));
    return angle == 0 || maxDegrees / angle >= 1;
}

} // namespace

PictureRotate::PictureRotate() {
    solved.AddListener(*this, [this](Vector3 target) { OnSolved(target); });
}

void PictureRotate::StartLevel(engine::Behaviour& runner, LevelStart start) {
    CreatePicture& builder = CreatePicture::Instance();
    PrepareForPicture(start.outcome, std::move(start.cell), std::move(start.onCompleted));
    level->database = start.database;
    level->pictureIndex = start.pictureIndex;
    builder.ClearPicture();
    runner.StartRoutine(builder.BuildPicture(*start.database, start.pictureIndex, false, start.clusterChance,
                                             start.clusterChanceStep));
}

void PictureRotate::PrepareForPicture(OutcomeKind outcome, engine::Ref<LevelCell> cell,
                                      std::function<void()> completed) {
    EndLevel();
    level.emplace();
    level->id = ++levelsStarted;
    level->outcome = outcome;
    level->cell = std::move(cell);
    level->onCompleted = std::move(completed);
    // Only the rotation listens to PictureBuilt, so a level start replaces every listener of it.
    engine::Event<>& built = CreatePicture::Instance().PictureBuilt();
    built.RemoveAllListeners();
    built.AddListener(*this, [this] { RandomizeStart(); });
    built.AddListener(*this, [this] { EnableRotationDelayed(); });
    levelPrepared.Invoke(outcome);
}

void PictureRotate::EndLevel() {
    if (level) {
        const Level left = Close();
        levelLeft.Invoke(left);
    }
}

Level PictureRotate::Close() {
    Level closed = std::move(*level);
    level.reset();
    rotationEnabled = false;
    CreatePicture::Instance().PictureBuilt().RemoveAllListeners();
    closed.StopRoutines();
    return closed;
}

void PictureRotate::SetRotation(Vector3 eulerAngles) {
    transform()->SetEulerAngles(eulerAngles);
}

void PictureRotate::Start() {
    ConnectBuilder();
    ReportPreviousRun();
    DropInvalidTargets();
}

// Every listener between the builder and the rotation is added here, in one direction: the rotation knows
// the builder, never the other way round. The builder's listener is bound to the builder.
void PictureRotate::ConnectBuilder() {
    CreatePicture& builder = CreatePicture::Instance();
    solved.AddListener(builder, [&builder](Vector3 target) { builder.ResetPixelRotations(target); });
    builder.BuildRefused().AddListener(*this, [this] { EndLevel(); });
}

void PictureRotate::ReportPreviousRun() {
    const int previousRun = SaveKeys::NumFinished.Get();
    if (previousRun >= 0) {
        engine::Analytics::Client().DesignEvent("PuzzlesInSession", static_cast<float>(previousRun));
    }
    SaveKeys::NumFinished.Set(0);
}

// A target outside read-back form would leave the snap turning forever, so it never takes part.
void PictureRotate::DropInvalidTargets() {
    std::vector<engine::Vector2> valid;
    for (std::size_t i = 0; i < targetAngles.size(); ++i) {
        if (IsInReadBackForm(targetAngles[i])) {
            valid.push_back(targetAngles[i]);
        } else {
            engine::Log::Error("PictureRotate: " + InvalidTargetError(i, targetAngles[i]) +
                               "; it is ignored");
        }
    }
    targetAngles = std::move(valid);
}

void PictureRotate::Update() {
    if (!rotationEnabled) {
        return;
    }
    const engine::Vector2 drag = InputPanel::Instance().TakeDrag();
    const Vector3 keys = KeyTurn();
    transform()->Rotate({drag.y * sensitivity + keys.x, -(drag.x * sensitivity) + keys.y, keys.z},
                        engine::Space::World);
    CreatePicture::Instance().UpdatePixelFacing();
    CheckSolved();
}

// The roll is left out, so the test only asks whether the depth axis points at the viewer.
float PictureRotate::AngleToNearestTarget() const {
    const Vector3 current = transform()->eulerAngles();
    const Quaternion withoutRoll = Quaternion::Euler(current.x, current.y, 0);
    float nearest = targetAngles.empty() ? 0 : 180;
    for (const engine::Vector2 target : targetAngles) {
        nearest = std::min(nearest, Quaternion::Angle(withoutRoll, Quaternion::Euler(target.x, target.y, 0)));
    }
    return nearest;
}

void PictureRotate::CheckSolved() {
    const Vector3 current = transform()->eulerAngles();
    const Quaternion withoutRoll = Quaternion::Euler(current.x, current.y, 0);
    for (const engine::Vector2 target : targetAngles) {
        if (Quaternion::Angle(withoutRoll, Quaternion::Euler(target.x, target.y, 0)) < solveThreshold) {
            solved.Invoke({target.x, target.y, 0});
            return;
        }
    }
}

void PictureRotate::RandomizeStart() {
    // Drawn one by one: the order x, y, z is part of what a seed reproduces.
    const float x = static_cast<float>(engine::Random::Range(0, 360));
    const float y = static_cast<float>(engine::Random::Range(0, 360));
    const float z = static_cast<float>(engine::Random::Range(0, 360));
    SetRotation({x, y, z});
}

// A level ended or replaced meanwhile keeps its rotation off.
void PictureRotate::EnableRotationDelayed() {
    Instruments::CallDelayed(
        [self = engine::Ref<PictureRotate>(this), levelId = level->id] {
            if (self && self->Plays(levelId)) {
                self->rotationEnabled = true;
            }
        },
        RotationStartDelay);
}

void PictureRotate::OnSolved(Vector3 target) {
    rotationEnabled = false;
    if (level) {
        level->solved = true;
    }
    RecordCompletion();
    engine::RoutineHandle snap = StartRoutine(SnapRoutine(target));
    if (level) {
        level->routines.push_back(snap);
    }
}

void PictureRotate::RecordCompletion() {
    if (level && level->cell) {
        level->cell->MarkCompleted();
        level->cell->RefreshCurrent();
    }
    if (level && level->onCompleted) {
        level->onCompleted();
    }
    finishedThisRun = SaturatingIncrement(finishedThisRun);
    SaveKeys::NumFinished.Set(finishedThisRun);
    const int total = Increment(SaveKeys::TotalFinished);
    engine::Analytics::Client().DesignEvent("PuzzleCompleted" + std::to_string(total));
}

void PictureRotate::StartHint(engine::Behaviour& runner) {
    if (level) {
        level->routines.push_back(runner.StartRoutine(HintRoutine()));
    }
}

engine::Routine PictureRotate::HintRoutine() {
    const engine::Ref<PictureRotate> self(this);
    engine::Transform& own = *transform();
    const Vector3 start = own.eulerAngles();
    const Quaternion hintTarget =
        Quaternion::Euler(HintSide(start.x) * HintOffset, HintSide(start.y) * HintOffset, start.z);
    const float step =
        Quaternion::Angle(own.rotation(), hintTarget) * engine::Time::deltaTime() * HintTurnPerSecond;
    bool done = false;
    while (!done) {
        done = !rotationEnabled;
        own.SetRotation(Quaternion::RotateTowards(own.rotation(), hintTarget, step));
        done = done || own.rotation() == hintTarget;
        co_await engine::NextFrame{};
        if (!self) {
            co_return;
        }
    }
}

engine::Routine PictureRotate::SnapRoutine(Vector3 target) {
    engine::Transform& own = *transform();
    const int levelId = level ? level->id : 0;
    const Quaternion home = Quaternion::Euler(target);
    // Proportional to the remaining angle, so the final turn takes about a second whatever its size. A
    // solve in a paused frame has no frame time to scale by; the step is then fixed by the next frame
    // whose game time moves, instead of staying 0 for good.
    float step = Quaternion::Angle(own.rotation(), home) * engine::Time::deltaTime();
    while (step == 0 && Quaternion::Angle(own.rotation(), home) > 0) {
        co_await engine::NextFrame{};
        step = Quaternion::Angle(own.rotation(), home) * engine::Time::deltaTime();
    }

    // Phase 1: point the depth axis at the viewer, keeping the roll.
    bool arrived = false;
    for (Vector3 angles = own.eulerAngles(); !arrived && angles != Vector3{target.x, target.y, angles.z};
         angles = own.eulerAngles()) {
        arrived = TurnTowards(own, Quaternion::Euler(target.x, target.y, angles.z), AlignSpeedFactor * step);
        co_await engine::NextFrame{};
    }

    engine::RoutineHandle revealRoutine = StartRoutine(CreatePicture::Instance().RevealColorsRoutine());
    if (Plays(levelId)) {
        level->routines.push_back(revealRoutine);
    }

    // Phase 2: remove the roll while the colours fade in.
    arrived = false;
    while (!arrived && own.eulerAngles() != target) {
        arrived = TurnTowards(own, home, step);
        co_await engine::NextFrame{};
    }
    co_await revealRoutine;
    // The level ends once its listeners have seen it finish, unless one of them started the next.
    finished.Invoke();
    if (Plays(levelId)) {
        Close();
    }
}

} // namespace game
