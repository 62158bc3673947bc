/*
 * Runs panel fades frame by frame in a test engine and checks when the alpha reaches its target
 * and how often FadeFinished is raised. Each test builds a panel, attaches a Finishes recorder
 * where the event matters, starts a fade and then steps the engine, since the alpha moves during
 * steps. The recorder has to be attached before the stepping, or a landing would go uncounted. One
 * test leaves out the CanvasGroup to see the panel supply its own.
 */
#include "game/panels/CanvasGroupAnimation.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;
using game::CanvasGroupAnimation;
using testing_support::TestEngine;

namespace {

// The CanvasGroup is added with its alpha set before the animation, which takes that alpha as its
// target when it wakes and would report a missing group otherwise.
CanvasGroupAnimation* AddPanel(const char* name, float alpha) {
    auto* object = GameObject::Create(name);
    object->AddComponent<CanvasGroup>()->alpha = alpha;
    return object->AddComponent<CanvasGroupAnimation>();
}

// When FadeFinished was raised, and the alpha the listener saw then.
struct Finishes {
    int count = 0;
    int frame = 0;
    // Lies outside the range of an alpha, so a listener that never ran cannot pass for one that
    // saw 0.
    float alpha = -1;

    // The listener holds this recorder and the panel by reference, so both must stay in place as
    // long as the event can be raised.
    void Watch(CanvasGroupAnimation& panel) {
        panel.FadeFinished().AddListener([this, &panel] {
            ++count;
            frame = Time::frameCount();
            alpha = panel.Group().alpha;
        });
    }
};

} // namespace

TEST(CanvasGroupAnimationFade, AFullFadeAtOnePointFiveTakesTwoThirdsOfASecondAtAnyFrameRate) {
    for (float frameSeconds : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        SCOPED_TRACE(frameSeconds);
        // A new engine for each rate, so that the frame count times the frame length is the time
        // since the fade began.
        TestEngine run;
        run.frameSeconds = frameSeconds;
        CanvasGroupAnimation* panel = AddPanel("panel", 0);
        Finishes finishes;
        finishes.Watch(*panel);
        // At 1.5 alpha per second the way from 0 to 1 takes 0.667 s: 20 frames at 30 a second, 40
        // at 60 and 96 at 144.
        panel->FadeIn(1.5f);

        std::optional<int> firstOpaqueFrame;
        // The limit of 1000 frames keeps a fade that never lands from hanging the test.
        for (int frame = 0; frame < 1000 && !firstOpaqueFrame; ++frame) {
            run.Step();
            if (panel->Group().alpha == 1) {
                firstOpaqueFrame = Time::frameCount();
            }
        }
        ASSERT_TRUE(firstOpaqueFrame);
        const float seconds = static_cast<float>(*firstOpaqueFrame) * frameSeconds;
        EXPECT_GE(seconds, 1 / 1.5f - 1e-4f);
        // A fade can land up to one frame late because the alpha is seen at whole frames; 1e-4
        // absorbs float rounding.
        EXPECT_LT(seconds, 1 / 1.5f + frameSeconds + 1e-4f);
        EXPECT_EQ(finishes.count, 1);
        EXPECT_EQ(finishes.frame, *firstOpaqueFrame) << "raised on the landing frame";
        EXPECT_EQ(finishes.alpha, 1);

        run.Step(10);
        EXPECT_EQ(finishes.count, 1) << "raised once per landing";
    }
}

TEST(CanvasGroupAnimationFade, NothingMovesOrIsRaisedWhileTheAlphaIsAtItsTarget) {
    struct Case {
        const char* name;
        float alpha;
        void (*fade)(CanvasGroupAnimation&);
    };
    const Case cases[] = {
        {"fade in when fully visible", 1, [](CanvasGroupAnimation& panel) { panel.FadeIn(1.5f); }},
        {"fade out when transparent", 0, [](CanvasGroupAnimation& panel) { panel.FadeOut(1.5f); }},
        {"no fade yet: the wake alpha is the target", 0.4f, [](CanvasGroupAnimation&) {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TestEngine run;
        CanvasGroupAnimation* panel = AddPanel("panel", test.alpha);
        Finishes finishes;
        finishes.Watch(*panel);
        test.fade(*panel);
        run.Step(60);
        EXPECT_EQ(panel->Group().alpha, test.alpha);
        EXPECT_EQ(finishes.count, 0);
    }
}

TEST(CanvasGroupAnimationFade, APanelWithoutACanvasGroupIsReportedAndGetsOne) {
    TestEngine run;
    auto* object = GameObject::Create("winPanel");
    auto* panel = object->AddComponent<CanvasGroupAnimation>();
    EXPECT_TRUE(run.log().Contains(
        "CanvasGroupAnimation on \"winPanel\": the object has no CanvasGroup; a new one is added"));
    // The group the panel fades must be the very one on the object, or the fade would change
    // nothing there.
    EXPECT_EQ(&panel->Group(), object->GetComponent<CanvasGroup>());
    panel->FadeOut(1.5f);
    run.Step(60);
    EXPECT_EQ(panel->Group().alpha, 0);
}
