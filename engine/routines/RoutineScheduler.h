#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class RoutineStatus { Running, Finished, Stopped };
enum class RoutineWait { None, NextFrame, GameSeconds, RealSeconds, EndOfFrame, Condition, OtherRoutine };

class RoutineScheduler;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle coroutine;
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;
    RoutineStatus status = RoutineStatus::Running;
    RoutineWait wait = RoutineWait::None;
    int waitFrame = 0;
    double waitUntil = 0;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<RoutineState>> waiters;
    bool executing = false;
};

// Owns every started routine and resumes them at the frame loop's routine steps, in the order in which
// they were started. A routine never resumes in the frame in which it began its wait, except for the
// end-of-frame wait and for waiting on another routine, which resumes the moment that routine ends.
// Frames of ended or stopped routines are freed at the end of the frame, never while they execute.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour* owner, Routine routine);
    void StopOwnedBy(const Behaviour* owner);
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();
    void CollectEnded();
    // Tells FrameDemand what the running routines wait for: the next frame, a condition or the end of a
    // frame need frames; seconds of game or real time are due when they end.
    void ReportDemand() const;
    // Frees every routine's frame, running or not.
    void Clear();

    // Called from the awaitables and the coroutine's final suspension.
    static void BeginWait(Routine::Handle waiter, RoutineWait wait, double waitUntil = 0,
                          std::function<bool()> condition = {});
    static void Finish(RoutineState& state);
    static void Resume(RoutineState& state);

    std::size_t runningCount() const;

private:
    bool Ready(const RoutineState& state) const;
    std::vector<std::shared_ptr<RoutineState>> routines;
};

} // namespace engine
