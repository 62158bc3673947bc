#include "game/panels/UIController.h"

#include "game/core/SaveKeys.h"
#include "game/picture/CreatePicture.h"

namespace game {

void UIController::Start() {
    ShowFirstScreen();
}

void UIController::ShowFirstScreen() {
    if (SaveKeys::StartPrivacyPolicy.Get() == 1) {
        if (privacyPanel) {
            privacyPanel->gameObject()->SetActive(false);
        }
        if (galleryPanel) {
            ShowPanel(*galleryPanel);
        }
    } else if (privacyPanel) {
        privacyPanel->gameObject()->SetActive(true);
    }
}

void UIController::ShowPanel(CanvasGroupAnimation& panel,
                             const std::vector<std::function<void()>>& callbacks) {
    ReplaceCallbacks(panel, callbacks);
    if (&panel == galleryPanel.get() || &panel == puzzlePanel.get()) {
        panel.FadeFinished().AddListener(*this, [] { CreatePicture::Instance().ClearPicture(); });
    }
    SetPanelInput(panel.Group(), true);
    panel.FadeIn(fadeSpeed);
}

void UIController::HidePanel(CanvasGroupAnimation& panel,
                             const std::vector<std::function<void()>>& callbacks) {
    ReplaceCallbacks(panel, callbacks);
    SetPanelInput(panel.Group(), false);
    panel.FadeOut(fadeSpeed);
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
