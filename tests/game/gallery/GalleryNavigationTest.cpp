/*
 * Checks that the gallery's scroll position survives a restart, that the back-to-top button
 * appears and hides around a threshold, and that the glide to the top arrives in a bounded number
 * of frames. Each test builds the same small gallery, writes the content's anchoredPosition
 * directly and steps the engine to let the components react. A larger y means further from the
 * top, which lies at 1200.
 */
#include "game/gallery/GalleryNavigation.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveManager.h"
#include "game/gallery/GalleryPosition.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::TempFolder;
using testing_support::TestEngine;

namespace {

// The gallery's scrolled content with its position keeper, its back-to-top button with "show" and "hide"
// clips, and the navigation at the component's defaults (top 1200, threshold 4000).
struct Gallery {
    RectTransform* content;
    game::GalleryPosition* position;
    game::GalleryNavigation* navigation;
    Animator* animator;

    Gallery() {
        GameObject* save = GameObject::Create("SaveManager");
        // The object is switched off while the component is added and on again once the prefix is
        // set, so the component is not active without its prefix.
        save->SetActive(false);
        save->AddComponent<game::SaveManager>()->keyPrefix = "pc_";
        save->SetActive(true);
        GameObject* object = GameObject::Create("Content");
        content = object->AddComponent<RectTransform>();
        position = object->AddComponent<game::GalleryPosition>();
        GameObject* button = GameObject::Create("Back to top");
        button->AddComponent<CanvasGroup>();
        animator = button->AddComponent<Animator>();
        // Each clip lasts 0.2 seconds, about 12 frames at 60 a second, so the 30 steps used below
        // are enough for it to end.
        animator->clips = {{"show", {AnimationTrack::Alpha("", 0, 1, 0.2f)}},
                           {"hide", {AnimationTrack::Alpha("", 1, 0, 0.2f)}}};
        GameObject* holder = GameObject::Create("Navigation");
        // As with the save object, animator and content are assigned before the component becomes
        // active.
        holder->SetActive(false);
        navigation = holder->AddComponent<game::GalleryNavigation>();
        navigation->animator = animator;
        navigation->content = content;
        holder->SetActive(true);
    }
};

} // namespace

TEST(GalleryPosition, TheScrollReopensWhereThePlayerLeftItAndStartsAtTheTop) {
    // Both engine runs use this folder; the first run ends with the inner scope, and the second
    // reads what it stored.
    TempFolder data;
    {
        TestEngine run(1, data.path());
        Gallery gallery;
        run.Step();
        EXPECT_EQ(gallery.content->anchoredPosition, (Vector2{0, 1200})) << "nothing saved: the top";
        // Only y comes back: the pause saves 3000, and the second run starts at x 0, not 40. The
        // move to 2000 shows that neither the resume nor the end of the run replaces the saved
        // value.
        gallery.content->anchoredPosition = {40, 3000};
        run.engine().SendApplicationPause(true);
        gallery.content->anchoredPosition = {0, 2000};
        run.engine().SendApplicationPause(false);
    }
    TestEngine run(1, data.path());
    Gallery gallery;
    run.Step();
    EXPECT_EQ(gallery.content->anchoredPosition, (Vector2{0, 3000})) << "saved at the pause, not the resume";
}

TEST(GalleryNavigation, TheButtonComesAndGoesOncePerCrossingOfTheThreshold) {
    TestEngine run;
    Gallery gallery;
    run.Step();
    gallery.content->anchoredPosition.y = 4500;
    run.Step();
    EXPECT_TRUE(gallery.navigation->shown());
    EXPECT_EQ(gallery.animator->playingClip(), "show");
    run.Step(30);
    EXPECT_FALSE(gallery.animator->playing()) << "sent once: the clip ran to its end";
    // A y above 4000 shows the button and one below hides it; 4000 itself keeps whatever state
    // there was, here shown.
    gallery.content->anchoredPosition.y = 4000;
    run.Step(30);
    EXPECT_TRUE(gallery.navigation->shown()) << "exactly at the threshold nothing changes";
    gallery.content->anchoredPosition.y = 3000;
    run.Step();
    EXPECT_EQ(gallery.animator->playingClip(), "hide");
    run.Step(30);
    EXPECT_FALSE(gallery.navigation->shown());
    EXPECT_FALSE(gallery.animator->playing());
}

TEST(GalleryNavigation, TheGlideToTheTopTakesAboutTenFramesFrom5200) {
    TestEngine run;
    Gallery gallery;
    run.Step();
    gallery.content->anchoredPosition = {0, 5200};
    // This step lets the navigation notice 5200 and show the button before the glide begins.
    run.Step();
    ASSERT_TRUE(gallery.navigation->shown());
    gallery.navigation->StartScrollToTop();
    int frames = 0;
    // The limit of 100 frames ends the loop even if the glide does not finish; the frame check
    // below then fails.
    while (gallery.navigation->scrollingToTop() && frames < 100) {
        run.Step();
        ++frames;
    }
    EXPECT_LE(gallery.content->anchoredPosition.y, 1201);
    EXPECT_EQ(gallery.content->anchoredPosition.x, 0);
    EXPECT_GE(frames, 6);
    EXPECT_LE(frames, 12);
}
