#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Singleton.h"
#include "game/panels/CanvasGroupAnimation.h"
#include "game/panels/Notice.h"

#include <functional>
#include <vector>

namespace game {

// Switches between the game's screens, each a panel with a CanvasGroupAnimation, at one fade rate, and
// chooses the first screen at start. A screen
// change hides the current panel with callbacks that show the next one, so the next screen appears only
// after the current one has gone. A panel carries one set of callbacks at a time: each ShowPanel or
// HidePanel replaces what an earlier call left, and a call during a fade reverses it from the current alpha.
// A call for a panel that already sits where the call would fade it has no fade to wait for: its callbacks
// run with this controller's next Update, after the caller has returned, as a fade's would when it lands.
// So a screen tapped before its fade-in has begun still opens what the tap asks.
// A notice tells the player about the screen it shows over: every screen change after the first screen
// takes it away.
class UIController : public Singleton<UIController> {
public:
    engine::Ref<CanvasGroupAnimation> galleryPanel;
    engine::Ref<CanvasGroupAnimation> privacyPanel;
    engine::Ref<CanvasGroupAnimation> gamePanel;
    engine::Ref<CanvasGroupAnimation> winPanel;
    engine::Ref<CanvasGroupAnimation> puzzlePanel;
    engine::Ref<CanvasGroupAnimation> ratePanel;
    // Alpha units per second for every panel change: a full fade takes 1 / 1.5 s.
    float fadeSpeed = 1.5f;
    engine::Ref<Notice> notice;

    // Takes input at once and fades in; the callbacks run, in order, when the panel is fully visible. The
    // gallery and the puzzle-set panel then also tear down the previous level's picture.
    void ShowPanel(CanvasGroupAnimation& panel, const std::vector<std::function<void()>>& callbacks = {});
    // Stops taking input at once and fades out; the callbacks run, in order, when it is fully transparent.
    // A panel already transparent and taking no input, with no hide of it still to finish, has been left:
    // the call does nothing.
    void HidePanel(CanvasGroupAnimation& panel, const std::vector<std::function<void()>>& callbacks = {});
    // Sets both the interactable and the raycast-blocking flag.
    static void SetPanelInput(engine::CanvasGroup& group, bool on);
    // The first screen: the gallery once the privacy policy has been accepted on an earlier start, else the
    // privacy panel, whose consent starts the tutorial.
    void ShowFirstScreen();

protected:
    void Start() override;
    void Update() override;

private:
    void FadePanelIn(CanvasGroupAnimation& panel, const std::vector<std::function<void()>>& callbacks);
    void ReplaceCallbacks(CanvasGroupAnimation& panel, const std::vector<std::function<void()>>& callbacks);
    // Marks the panel for the next Update when it is already at the alpha its fade heads for.
    void NoteLanded(CanvasGroupAnimation& panel, float targetAlpha);
    bool IsLeft(CanvasGroupAnimation& panel) const;

    // Panels whose latest call found them where it would fade them.
    std::vector<engine::Ref<CanvasGroupAnimation>> landedPanels;
};

} // namespace game
