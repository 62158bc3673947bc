#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/SaveKeys.h"

namespace game {

// The gallery's back-to-top button: it comes in ("show") once the content has scrolled past showThreshold
// and goes ("hide") when it comes back, one trigger per crossing; pressed, it glides the content to the
// top, each frame taking frame time x scrollSpeed of the distance left, so it slows near the top and stops
// within one unit of it. The speed is set when the button shows, from how far down the content is then.
// The player's own dragging does not stop the glide.
class GalleryNavigation : public engine::Behaviour {
public:
    engine::Ref<engine::Button> scrollTopButton;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RectTransform> content;
    float topPosition = GalleryTopPosition;
    float showThreshold = 4000;

    void ShowButton();
    void HideButton();
    void StartScrollToTop();
    bool scrollingToTop() const { return scrolling; }
    bool shown() const { return buttonShown; }

protected:
    void Start() override;
    void Update() override;

private:
    bool buttonShown = false;
    bool scrolling = false;
    float scrollSpeed = 1;
};

} // namespace game
