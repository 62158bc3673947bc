/*
 * Covers how an event treats its listeners and how work from other threads reaches the main one.
 * Listeners and tasks append to a local list or raise a counter, so the order and number of calls
 * can be compared after Invoke or after a step of the test engine.
 */
#include "engine/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/MainThread.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace engine;

TEST(Event, CallsInOrderAndKeepsSceneBindingsThroughRemoveAll) {
    testing_support::TestEngine run;
    GameObject* owner = GameObject::Create("Owner");
    Event<int> event;
    std::vector<std::string> calls;
    // Bound as persistent, so RemoveAllListeners leaves it; the plain listener goes and only
    // "scene 2" follows.
    event.AddPersistentListener(*owner,
                                [&](int value) { calls.push_back("scene " + std::to_string(value)); });
    event.AddListener([&](int value) { calls.push_back("code " + std::to_string(value)); });
    event.Invoke(1);
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "code 1", "scene 2"}));
}

TEST(Event, ListenersMayAddAndRemoveListenersWhileItRuns) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures it by reference; its value is
    // known only once the second has been added.
    ListenerId second = 0;
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        // Added during the run, so it is not called in this Invoke, and the third listener removes
        // it again before the count is checked.
        event.AddListener([&] { calls.push_back("added"); });
    });
    second = event.AddListener([&] { calls.push_back("second"); });
    event.AddListener([&] {
        calls.push_back("third");
        event.RemoveAllListeners();
    });
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(event.listenerCount(), 0);
}

TEST(Event, ListenersOfADestroyedOwnerAreSkippedAndDropped) {
    testing_support::TestEngine run;
    GameObject* owner = GameObject::Create("Owner");
    Component* component = owner->AddComponent<Component>();
    Event<> event;
    int calls = 0;
    event.AddListener(*component, [&] { ++calls; });
    event.AddPersistentListener(*owner, [&] { ++calls; });
    event.AddListener([&] { ++calls; });
    event.Invoke();
    EXPECT_EQ(calls, 3);
    // Destroying the object ends its component as well, so both owned listeners go, leaving 1. The
    // next Invoke takes calls from 3 to 4.
    Destroy(owner);
    run.Step();
    EXPECT_EQ(event.listenerCount(), 1);
    event.Invoke();
    EXPECT_EQ(calls, 4);
}

TEST(MainThread, TasksPostedFromOtherThreadsRunInTheNextFrameInOrder) {
    testing_support::TestEngine run;
    std::vector<int> order;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value, so each task keeps its own number after the loop
            // moves on.
            MainThread::Post([&order, i] { order.push_back(i); });
        }
    });
    // Once the thread has ended the list can be read without a race; it is still empty because
    // posting does not run the task.
    poster.join();
    EXPECT_TRUE(order.empty());
    run.Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}
