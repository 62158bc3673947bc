#include "game/panels/UIController.h"

#include "engine/runtime/FrameDemand.h"
#include "game/core/SaveKeys.h"
#include "game/picture/CreatePicture.h"

#include <algorithm>
#include <utility>

namespace game {

void UIController::Start() {
    ShowFirstScreen();
}

// The callbacks may show or hide panels again, which marks them for the Update after.
void UIController::Update() {
    const std::vector<engine::Ref<CanvasGroupAnimation>> landed = std::move(landedPanels);
    landedPanels.clear();
    for (const engine::Ref<CanvasGroupAnimation>& panel : landed) {
        if (panel) {
            panel->FadeFinished().Invoke();
        }
    }
}

void UIController::ShowFirstScreen() {
    if (SaveKeys::StartPrivacyPolicy.Get() == 1) {
        if (privacyPanel) {
            privacyPanel->gameObject()->SetActive(false);
        }
        if (galleryPanel) {
            FadePanelIn(*galleryPanel, {});
        }
    } else if (privacyPanel) {
        privacyPanel->gameObject()->SetActive(true);
    }
}

void UIController::ShowPanel(CanvasGroupAnimation& panel,
                             const std::vector<std::function<void()>>& callbacks) {
    if (notice) {
        notice->ScreenChanged();
    }
    FadePanelIn(panel, callbacks);
}

void UIController::FadePanelIn(CanvasGroupAnimation& panel,
                               const std::vector<std::function<void()>>& callbacks) {
    ReplaceCallbacks(panel, callbacks);
    if (&panel == galleryPanel.get() || &panel == puzzlePanel.get()) {
        panel.FadeFinished().AddListener(*this, [] { CreatePicture::Instance().ClearPicture(); });
    }
    SetPanelInput(panel.Group(), true);
    panel.FadeIn(fadeSpeed);
    NoteLanded(panel, 1);
}

// A request made for a screen the player has already left, such as a level finishing after its home button
// was tapped, would otherwise bring its next screen over the one the player went to.
void UIController::HidePanel(CanvasGroupAnimation& panel,
                             const std::vector<std::function<void()>>& callbacks) {
    if (IsLeft(panel)) {
        return;
    }
    if (notice) {
        notice->ScreenChanged();
    }
    ReplaceCallbacks(panel, callbacks);
    SetPanelInput(panel.Group(), false);
    panel.FadeOut(fadeSpeed);
    NoteLanded(panel, 0);
}

bool UIController::IsLeft(CanvasGroupAnimation& panel) const {
    const engine::CanvasGroup& group = panel.Group();
    return group.alpha == 0 && !group.interactable &&
           std::none_of(
               landedPanels.begin(), landedPanels.end(),
               [&panel](const engine::Ref<CanvasGroupAnimation>& landed) { return landed.get() == &panel; });
}

// A later call replaces an earlier one's callbacks, and with them its mark.
void UIController::NoteLanded(CanvasGroupAnimation& panel, float targetAlpha) {
    std::erase_if(landedPanels, [&panel](const engine::Ref<CanvasGroupAnimation>& landed) {
        return landed.get() == &panel;
    });
    if (panel.Group().alpha == targetAlpha) {
        landedPanels.emplace_back(&panel);
        engine::FrameDemand::NextFrame();
    }
}

void UIController::SetPanelInput(engine::CanvasGroup& group, bool on) {
    group.interactable = on;
    group.blocksRaycasts = on;
}

void UIController::ReplaceCallbacks(CanvasGroupAnimation& panel,
                                    const std::vector<std::function<void()>>& callbacks) {
    panel.FadeFinished().RemoveAllListeners();
    for (const std::function<void()>& callback : callbacks) {
        panel.FadeFinished().AddListener(*this, callback);
    }
}

} // namespace game
