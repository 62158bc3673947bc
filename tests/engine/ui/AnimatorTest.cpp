/*
 * Plays animation clips on a small popup and compares what the objects look like with values
 * worked out by hand. The fixture builds the object tree and two clips; a test starts a clip with
 * SetTrigger, advances frames through run.Step, and then reads alpha, scale, position and active
 * state back from the objects. Track paths are relative to the object that holds the animator, and
 * the empty path means that object itself.
 */
#include "engine/ui/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A popup as the game's screens make it: a group that fades, a window inside it that grows out of a
// squashed size, and a close button that slides in and appears once the window is nearly open. Frames are
// 1/60 s, so 0.3 s is 18 frames.
struct Popup : ::testing::Test {
    // Declared first, so the engine is constructed before the member initializers below create
    // objects in it. The order below matters too: Child needs its parent's pointer already set.
    testing_support::TestEngine run;
    GameObject* popup = GameObject::Create("Popup");
    GameObject* window = Child("Window", popup);
    GameObject* close = Child("Close", window);
    CanvasGroup* group = popup->AddComponent<CanvasGroup>();
    Animator* animator = popup->AddComponent<Animator>();

    Popup() {
        // Starts at y 100 and inactive: the position track gives no start value, so the slide
        // begins from this 100, and only the activation track can make the button show.
        close->AddComponent<RectTransform>()->anchoredPosition = {0, 100};
        close->SetActive(false);
        animator->clips.push_back(
            {"Show",
             {AnimationTrack::Alpha("", 0.0f, 1.0f, 0.3f, Easing::Linear),
              AnimationTrack::Scale("Window", Vector3{1, 0.5f, 1}, {1, 1, 1}, 0.3f),
              AnimationTrack::Position("Window/Close", std::nullopt, {0, 0}, 0.1f, Easing::Linear, 0.2f),
              AnimationTrack::Activation("Window/Close", true, 0.2f)}});
        // With no start values, these tracks take over from the current state, so Hide can
        // interrupt a Show that is half done.
        animator->clips.push_back(
            {"Hide",
             {AnimationTrack::Alpha("", std::nullopt, 0.0f, 0.2f, Easing::Linear),
              AnimationTrack::Scale("Window", std::nullopt, {1, 0.5f, 1}, 0.2f, Easing::EaseIn),
              AnimationTrack::Activation("", false, 0.2f)}});
    }

    static GameObject* Child(const char* name, GameObject* parent) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }

    float windowHeight() const { return window->transform()->localScale().y; }
    float closeY() const { return close->GetComponent<RectTransform>()->anchoredPosition.y; }
};

} // namespace

TEST_F(Popup, ShowPlaysEachTrackOnItsObjectAlongItsEasingAndLandsOnItsEnd) {
    animator->SetTrigger("Show");
    EXPECT_FLOAT_EQ(group->alpha, 0) << "the first pose at once, before any frame draws";
    EXPECT_FLOAT_EQ(windowHeight(), 0.5f);
    EXPECT_FALSE(close->activeSelf());
    // A row's frames are counted from the row before it, while its values are those for the total.
    // After 9 + 3 + 3 = 15 frames, or 0.25 s, the slide that started at 0.2 s is half done, so
    // closeY is 50.
    struct Moment {
        int frames;
        float alpha;
        float height;
        float closeY;
        bool closeShown;
    };
    // Ease-out at half time has covered 1 - 0.5³ of the way.
    const std::vector<Moment> moments{
        {9, 0.5f, 0.5f + 0.5f * 0.875f, 100, false},
        {3, 0.6667f, 0.5f + 0.5f * (1 - 0.3333f * 0.3333f * 0.3333f), 100, true},
        {3, 0.8333f, 0.5f + 0.5f * (1 - 0.1667f * 0.1667f * 0.1667f), 50, true},
        {3, 1, 1, 0, true},
    };
    int frame = 0;
    for (const Moment& moment : moments) {
        run.Step(moment.frames);
        frame += moment.frames;
        const std::string at = "after " + std::to_string(frame) + " frames";
        // The expected values are rounded to four digits, hence the tolerance. The position spans
        // 100 units, so 0.1 there is equally strict.
        EXPECT_NEAR(group->alpha, moment.alpha, 1e-3) << at;
        EXPECT_NEAR(windowHeight(), moment.height, 1e-3) << at;
        EXPECT_NEAR(closeY(), moment.closeY, 0.1) << at;
        EXPECT_EQ(close->activeSelf(), moment.closeShown) << at;
    }
    EXPECT_EQ(group->alpha, 1.0f) << "exactly on the end value";
    EXPECT_EQ(windowHeight(), 1.0f);
    EXPECT_FALSE(animator->playing());
}

TEST_F(Popup, AnotherTriggerStartsFromWhereverThePropertiesAreAndHideDeactivatesThePopup) {
    animator->SetTrigger("Show");
    run.Step(9);
    // Show is at 9 of 18 frames, so alpha is 0.5. Hide lasts 0.2 s, or 12 frames, and fades from
    // that 0.5: after 6 frames 0.25 is left.
    animator->SetTrigger("Hide");
    EXPECT_EQ(animator->playingClip(), "Hide");
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3) << "no jump back to a fixed start";
    run.Step(6);
    EXPECT_NEAR(group->alpha, 0.5f * (1 - 6 / 12.0f), 1e-3);
    run.Step(6);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(windowHeight(), 0.5f);
    // The deactivation falls due at the same moment as the ends of the fade and the scale, so the
    // checks above also show that those end values are still written.
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(Popup, ClipsRunInGameTime) {
    animator->SetTrigger("Show");
    // At scale 0, 30 frames add no game time and alpha stays at its first pose. At 0.5, 18 frames
    // count as 9, which is half of the 0.3 s.
    Time::SetTimeScale(0);
    run.Step(30);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Time::SetTimeScale(0.5f);
    run.Step(18);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);
}

TEST_F(Popup, AnUnknownTriggerOrAMissingObjectIsLoggedByName) {
    animator->SetTrigger("Show");
    run.Step(9);
    animator->SetTrigger("Explosion");
    EXPECT_EQ(run.log().Count("Animator on \"Popup\" has no clip \"Explosion\" to trigger"), 1);
    EXPECT_EQ(animator->playingClip(), "Show") << "nothing changes";
    EXPECT_NEAR(group->alpha, 0.5f, 1e-3);

    // Two tracks cannot be bound: Window has no child called Title, and it was never given a
    // RectTransform. The third is valid and lasts 6 frames, so 12 frames are enough for it to
    // finish.
    animator->clips.push_back({"Broken",
                               {AnimationTrack::Scale("Window/Title", std::nullopt, {2, 2, 2}, 0.1f),
                                AnimationTrack::Position("Window", std::nullopt, {0, 0}, 0.1f),
                                AnimationTrack::Alpha("", std::nullopt, 0.25f, 0.1f)}});
    animator->SetTrigger("Broken");
    run.Step(12);
    EXPECT_TRUE(run.log().Contains("Animator on \"Popup\", clip \"Broken\": no object \"Window/Title\" under "
                                   "it; the track is left out"));
    EXPECT_TRUE(run.log().Contains(
        "Animator on \"Popup\", clip \"Broken\": \"Window\" has no RectTransform; the track is left out"));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f) << "the other tracks play";
}
