/*
 * Compares the content's height with a threshold each frame to show or hide the button, and moves
 * the content towards the top while a glide is on.
 */
#include "game/gallery/GalleryNavigation.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/FrameDemand.h"
#include "engine/runtime/Time.h"

namespace game {

void GalleryNavigation::Start() {
    if (scrollTopButton) {
        scrollTopButton->onClick.AddListener(*this, [this] { StartScrollToTop(); });
    }
}

void GalleryNavigation::ShowButton() {
    buttonShown = true;
    // With the top at 1200 and the content at 4200 the speed is 30, so a frame of 0.02 s covers
    // 0.6 of the distance left.
    scrollSpeed = (content->anchoredPosition.y - topPosition) / 100;
    if (animator) {
        animator->SetTrigger("show");
    }
}

void GalleryNavigation::HideButton() {
    buttonShown = false;
    if (animator) {
        animator->SetTrigger("hide");
    }
}

void GalleryNavigation::StartScrollToTop() {
    scrolling = true;
}

void GalleryNavigation::Update() {
    if (!content) {
        return;
    }
    const float y = content->anchoredPosition.y;
    if (y > showThreshold && !buttonShown) {
        ShowButton();
    } else if (y < showThreshold && buttonShown) {
        HideButton();
    }
    if (scrolling) {
        const float next = engine::Mathf::Lerp(y, topPosition, engine::Time::deltaTime() * scrollSpeed);
        content->anchoredPosition = {0, next};
        // Content already above the top gives a negative difference, which ends the glide too.
        if (next - topPosition < 1) {
            scrolling = false;
        } else {
            engine::FrameDemand::NextFrame();
        }
    }
}

} // namespace game
