/*
 * Starts small coroutines on a behaviour, steps the engine, and compares the frame numbers they
 * recorded with the frames in which they should have resumed. A body runs inside StartRoutine up
 * to its first wait, so marks made before the first Step carry frame 0. The bodies write to traces
 * and read flags by reference, so those must outlive every step that can still resume the routine.
 */
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace engine;
using testing_support::TestEngine;

namespace {

struct Runner : Behaviour {};

// Records the frame number at each point a routine body reaches.
struct Trace {
    std::vector<int> frames;
    void Mark() { frames.push_back(Time::frameCount()); }
};

// Marks count + 1 times: once at the start and once after each wait. With a count of 0 it never
// suspends and has ended by the time StartRoutine returns.
Routine WaitFrames(Trace& trace, int count) {
    trace.Mark();
    for (int i = 0; i < count; ++i) {
        co_await NextFrame{};
        trace.Mark();
    }
}

Routine WaitGameSeconds(Trace& trace, float seconds) {
    co_await WaitForSeconds{seconds};
    trace.Mark();
}

Routine WaitRealSeconds(Trace& trace, float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    trace.Mark();
}

// The first mark shows when the outer body starts, the second in which frame it resumes after the
// inner one ends.
Routine Outer(Trace& trace, Trace& inner) {
    trace.Mark();
    co_await WaitFrames(inner, 2);
    trace.Mark();
}

Routine AwaitHandle(Trace& trace, RoutineHandle other) {
    co_await other;
    trace.Mark();
}

Routine Until(Trace& trace, const bool& flag) {
    // The condition reads the flag through the reference at each test, so a change made between
    // steps is seen.
    co_await WaitUntil{[&] { return flag; }};
    trace.Mark();
}

Routine EndOfFrame(Trace& trace, std::vector<std::string>& order) {
    co_await WaitForEndOfFrame{};
    order.push_back("end of frame");
    trace.Mark();
}

struct Fixture : ::testing::Test {
    // Declared before runner, since members are initialised in order and the engine has to exist
    // before an object is created in it.
    TestEngine run;
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

} // namespace

TEST_F(Fixture, BodyRunsToFirstWaitAtStartAndNextFrameResumesOneFrameLater) {
    // Moves to frame 1 first, so the opening mark proves that the body ran at the current frame.
    run.Step();
    Trace trace;
    RoutineHandle handle = runner->StartRoutine(WaitFrames(trace, 3));
    EXPECT_EQ(trace.frames, (std::vector<int>{1}));
    // The three waits end in frames 2, 3 and 4, and the body returns right after the last mark, so
    // the handle is finished.
    run.Step(3);
    EXPECT_EQ(trace.frames, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(handle.isFinished());
}

TEST_F(Fixture, RoutineStartedInsideRoutineStepDoesNotResumeInTheSameFrame) {
    Trace outer;
    Trace started;
    struct Starter {
        // Everything the body needs comes in as a parameter: a coroutine keeps its parameters in
        // its own frame, whereas a lambda's captures would be lost with the lambda object.
        static Routine Run(Runner* runner, Trace& outer, Trace& started) {
            co_await NextFrame{};
            outer.Mark();
            runner->StartRoutine(WaitFrames(started, 1));
        }
    };
    runner->StartRoutine(Starter::Run(runner, outer, started));
    run.Step(3);
    EXPECT_EQ(outer.frames, (std::vector<int>{1}));
    // Started during frame 1's routine step, it marks 1 at once; had the same step gone on to
    // resume it, the second mark would be 1 as well.
    EXPECT_EQ(started.frames, (std::vector<int>{1, 2}));
}

TEST_F(Fixture, GameTimeWaitsStopAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    Trace game;
    Trace real;
    runner->StartRoutine(WaitGameSeconds(game, 0.1f));
    runner->StartRoutine(WaitRealSeconds(real, 0.1f));
    Time::SetTimeScale(0);
    run.Step(30);
    EXPECT_TRUE(game.frames.empty());
    // 1/60 s steps reach 0.1 s at the sixth frame.
    EXPECT_EQ(real.frames, (std::vector<int>{6}));
    Time::SetTimeScale(1);
    run.Step(10);
    // The 30 frames at scale 0 add nothing to game time, so the six frames of 1/60 s are counted
    // from there: 30 + 6 = 36.
    EXPECT_EQ(game.frames, (std::vector<int>{36}));
}

TEST_F(Fixture, WaitingOnANestedRoutineResumesInTheFrameItEnds) {
    Trace outer;
    Trace inner;
    runner->StartRoutine(Outer(outer, inner));
    EXPECT_EQ(outer.frames, (std::vector<int>{0}));
    EXPECT_EQ(inner.frames, (std::vector<int>{0}));
    run.Step(2);
    EXPECT_EQ(inner.frames, (std::vector<int>{0, 1, 2}));
    // The inner routine ends in frame 2 and the outer one goes on in that same frame, so nesting
    // costs no extra frame.
    EXPECT_EQ(outer.frames, (std::vector<int>{0, 2}));
}

TEST_F(Fixture, WaitingOnAHandleOfAnEndedRoutineDoesNotSuspend) {
    Trace first;
    Trace waiter;
    RoutineHandle done = runner->StartRoutine(WaitFrames(first, 0));
    ASSERT_TRUE(done.isFinished());
    runner->StartRoutine(AwaitHandle(waiter, done));
    EXPECT_EQ(waiter.frames, (std::vector<int>{0}));
}

TEST_F(Fixture, ConditionIsTestedFromTheNextFrameOn) {
    Trace trace;
    bool flag = true;
    // The flag is already true, yet the body still suspends: the first test of the condition comes
    // in frame 1.
    runner->StartRoutine(Until(trace, flag));
    EXPECT_TRUE(trace.frames.empty());
    run.Step();
    EXPECT_EQ(trace.frames, (std::vector<int>{1}));

    Trace later;
    bool laterFlag = false;
    runner->StartRoutine(Until(later, laterFlag));
    // Frames 2 to 4 test a false flag; it is set before frame 5, which resumes the body.
    run.Step(3);
    laterFlag = true;
    run.Step();
    EXPECT_EQ(later.frames, (std::vector<int>{5}));
}

TEST_F(Fixture, EndOfFrameResumesAfterTheRoutineStepOfTheSameFrame) {
    Trace trace;
    std::vector<std::string> order;
    struct Both {
        static Routine Later(std::vector<std::string>& order) {
            co_await NextFrame{};
            order.push_back("next frame");
        }
        static Routine Run(Runner* runner, Trace& trace, std::vector<std::string>& order) {
            co_await NextFrame{};
            // Both are started during frame 1's routine step. Later has to wait for frame 2, while
            // EndOfFrame still resumes in frame 1, so the one started second finishes first.
            runner->StartRoutine(Later(order));
            runner->StartRoutine(EndOfFrame(trace, order));
        }
    };
    runner->StartRoutine(Both::Run(runner, trace, order));
    run.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"end of frame"}));
    EXPECT_EQ(trace.frames, (std::vector<int>{1}));
    run.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"end of frame", "next frame"}));
}

TEST_F(Fixture, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    Trace deactivated;
    runner->StartRoutine(WaitFrames(deactivated, 5));
    run.Step();
    runner->gameObject()->SetActive(false);
    run.Step(3);
    // Activating the object again does not revive the routine: three more frames add no mark.
    runner->gameObject()->SetActive(true);
    run.Step(3);
    EXPECT_EQ(deactivated.frames, (std::vector<int>{0, 1}));

    // Destroyed between frames: the object lives through frame 8 and is removed at its end.
    Trace destroyed;
    runner->StartRoutine(WaitFrames(destroyed, 5));
    Destroy(runner->gameObject());
    run.Step(3);
    EXPECT_EQ(destroyed.frames, (std::vector<int>{7, 8}));
    // The count shows that the routine was removed, not merely that it stopped marking.
    EXPECT_EQ(run.engine().routines().runningCount(), 0u);
}

TEST_F(Fixture, AStoppedHandleEndsTheRoutineAndARoutineMayDeactivateItsOwnObject) {
    Trace stopped;
    RoutineHandle handle = runner->StartRoutine(WaitFrames(stopped, 5));
    run.Step();
    handle.Stop();
    run.Step(3);
    EXPECT_EQ(stopped.frames, (std::vector<int>{0, 1}));
    EXPECT_FALSE(handle.isRunning());
    // Finished means that the body ran to its end, so a stopped routine is neither running nor
    // finished.
    EXPECT_FALSE(handle.isFinished());

    struct SelfStop {
        static Routine Run(Runner* runner, int& after) {
            co_await NextFrame{};
            runner->gameObject()->SetActive(false);
            ++after; // the body goes on until its next wait
            co_await NextFrame{};
            ++after;
        }
    };
    int after = 0;
    runner->StartRoutine(SelfStop::Run(runner, after));
    run.Step(3);
    EXPECT_EQ(after, 1);
}

// Stopping through the behaviour: one routine by its handle, or all of the behaviour's own, nested ones
// included; another behaviour's routines run on, and the behaviour may start routines again.
TEST_F(Fixture, ABehaviourStopsOneOfItsRoutinesOrAllOfThemAndOnlyItsOwn) {
    struct Nested {
        static Routine Run(Trace& outer, Trace& inner) {
            outer.Mark();
            co_await WaitFrames(inner, 5);
            outer.Mark();
        }
    };
    Runner* other = runner->gameObject()->AddComponent<Runner>();
    Trace first, second, outer, inner, others;
    RoutineHandle firstHandle = runner->StartRoutine(WaitFrames(first, 5));
    runner->StartRoutine(WaitFrames(second, 5));
    // The inner routine is reached only through the outer one's wait, so it shows whether stopping
    // all of them covers nested routines too.
    runner->StartRoutine(Nested::Run(outer, inner));
    other->StartRoutine(WaitFrames(others, 5));
    run.Step();
    runner->StopRoutine(firstHandle);
    run.Step();
    EXPECT_EQ(first.frames, (std::vector<int>{0, 1}));
    EXPECT_EQ(second.frames, (std::vector<int>{0, 1, 2}));

    runner->StopAllRoutines();
    run.Step(2);
    EXPECT_EQ(second.frames, (std::vector<int>{0, 1, 2}));
    // The outer body never gets its second mark: stopping the inner routine must not count as its
    // end and resume the one waiting on it.
    EXPECT_EQ(outer.frames, (std::vector<int>{0}));
    EXPECT_EQ(inner.frames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(others.frames, (std::vector<int>{0, 1, 2, 3, 4}));

    Trace again;
    runner->StartRoutine(WaitFrames(again, 1));
    run.Step();
    // Started in frame 4, after the stop, it marks at once and again in frame 5.
    EXPECT_EQ(again.frames, (std::vector<int>{4, 5}));
}

TEST_F(Fixture, AnInactiveObjectCannotStartRoutines) {
    runner->gameObject()->SetActive(false);
    Trace trace;
    RoutineHandle handle = runner->StartRoutine(WaitFrames(trace, 1));
    // The start is refused before the body runs at all, so even the mark ahead of the first wait
    // is missing; the refusal leaves one line in the log.
    EXPECT_TRUE(trace.frames.empty());
    EXPECT_FALSE(handle.isRunning());
    EXPECT_EQ(run.log().Lines().size(), 1u);
}

TEST_F(Fixture, AConditionTooLargeForInlineStorageWaitsSafely) {
    struct Waiter {
        static Routine Run(const bool& flag, std::array<double, 16> ballast, int& done) {
            // The capture holds sixteen doubles besides the reference. The ballast is all zeros,
            // so its comparison is always true and the flag alone decides.
            co_await WaitUntil{[&flag, ballast] { return flag && ballast[0] >= 0; }};
            ++done;
        }
    };
    bool flag = false;
    int done = 0;
    runner->StartRoutine(Waiter::Run(flag, {}, done));
    // Two frames test the condition while it is false, so the stored copy has to stay intact
    // across several calls.
    run.Step(2);
    flag = true;
    run.Step();
    EXPECT_EQ(done, 1);
}

TEST_F(Fixture, WaitingOnATemporaryHandleIsSafe) {
    struct Waiter {
        static Routine Run(Runner* runner, Trace& inner, int& done) {
            // Nothing but the co_await expression holds this handle. The inner routine ends in
            // frame 2, within the three steps, and the waiter must then resume exactly once.
            co_await runner->StartRoutine(WaitFrames(inner, 2));
            ++done;
        }
    };
    Trace inner;
    int done = 0;
    runner->StartRoutine(Waiter::Run(runner, inner, done));
    run.Step(3);
    EXPECT_EQ(done, 1);
}
