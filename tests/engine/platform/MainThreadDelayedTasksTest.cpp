/*
 * Steps a test engine and records which posted tasks ran in which frame. Together the tests fix
 * when a delay counts as passed, how tasks due in one frame are ordered, and what happens to tasks
 * still queued when their owner goes away.
 */
#include "engine/platform/MainThreadDelayedTasks.h"

#include "engine/runtime/Time.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Each task notes its name and the frame it ran in.
struct Ran {
    std::string name;
    int frame;

    bool operator==(const Ran&) const = default;
};

} // namespace

TEST(MainThreadDelayedTasks, TasksRunInTheFirstFrameTheirDelayHasPassedByDueTimeThenPostingOrder) {
    testing_support::TestEngine run;
    run.frameSeconds = 0.1f;
    const auto tasks = std::make_shared<MainThreadDelayedTasks>();
    std::vector<Ran> ran;
    // The returned task keeps its own copy of name, because it runs long after this call has
    // returned.
    auto note = [&](std::string name) { return [&ran, name] { ran.push_back({name, Time::frameCount()}); }; };
    // At 0.1 s a frame, 250 ms is not yet reached at frame 2 (0.2 s), so this runs at frame 3.
    tasks->Post(250ms, note("late"));
    tasks->Post(0ms, note("first now"));
    tasks->Post(100ms, note("a tenth"));
    tasks->Post(0ms, note("second now"));
    tasks->Post(250ms, note("late, posted after"));

    run.Step(5);
    EXPECT_EQ(
        ran,
        (std::vector<Ran>{
            {"first now", 1}, {"second now", 1}, {"a tenth", 1}, {"late", 3}, {"late, posted after", 3}}));
}

TEST(MainThreadDelayedTasks, ATaskPostedByARunningTaskWaitsForALaterFrame) {
    testing_support::TestEngine run;
    const auto tasks = std::make_shared<MainThreadDelayedTasks>();
    std::vector<int> frames;
    tasks->Post(0ms, [&] {
        frames.push_back(Time::frameCount());
        // Already due when posted, yet it runs in frame 2, so a task that reposts itself cannot
        // hold up a frame.
        tasks->Post(0ms, [&] { frames.push_back(Time::frameCount()); });
    });

    run.Step(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST(MainThreadDelayedTasks, TasksStillWaitingWhenItIsDestroyedAreDropped) {
    testing_support::TestEngine run;
    auto tasks = std::make_shared<MainThreadDelayedTasks>();
    bool ran = false;
    tasks->Post(0ms, [&] { ran = true; });
    tasks.reset();

    run.Step(2);
    EXPECT_FALSE(ran);
}
