/*
 * Puts the panels and the reward around a rewarded ad, while the ad itself is shown by
 * AdmobBackground. PlayRewarded registers the reward, asks for the ad and opens the pending panel;
 * the facade's reward event later leads to OnRewardEarned, which switches panels and runs the
 * reward last. Either panel can be turned off or left unset without affecting the reward.
 */
#include "game/ads/AdsManager.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Button.h"
#include "game/ads/AdmobBackground.h"

namespace game {

namespace {

// Wider and flatter than at rest, so that the "Show" animation springs the panel into shape.
constexpr engine::Vector3 OpeningScale{1.6f, 0.5f, 1};

} // namespace

void AdsManager::ShowRewarded(std::function<void()> reward) {
    Instance().PlayRewarded(std::move(reward));
}

bool AdsManager::IsRewardedReady() {
    return AdmobBackground::Instance().IsRewardedAdLoaded();
}

void AdsManager::ShowInterstitial() {
    AdmobBackground::Instance().ShowInterstitialAd();
}

void AdsManager::PlayRewarded(std::function<void()> reward) {
    AdmobBackground& ads = AdmobBackground::Instance();
    // Without this, two requests in a row would pay out both rewards for one ad. The new listener
    // is in place before the ad is shown.
    ads.RewardEarned().RemoveAllListeners();
    ads.RewardEarned().AddListener(
        *this, [this, reward = std::move(reward)](const engine::AdSender&, const engine::Reward&) {
            OnRewardEarned(reward);
        });
    ads.ShowRewardedAd();
    if (usePendingPanel && pendingPanel) {
        OpenPanel(*pendingPanel);
        WireCloseButton();
    }
}

// Each request replaces the button's listeners, so one press hides the panel once however many requests
// came before.
void AdsManager::WireCloseButton() {
    engine::Transform* close = pendingPanel->transform()->Find("Close");
    engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("AdsManager: the pending panel '" + pendingPanel->gameObject()->name +
                           "' has no child \"Close\" with a button; it can only close with a reward");
        return;
    }
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, [this] {
        // Tested again at the press, since the panel may have gone after the button was wired.
        if (pendingPanel) {
            pendingPanel->SetTrigger("Hide");
        }
    });
}

void AdsManager::OnRewardEarned(const std::function<void()>& reward) {
    // The player may have closed the panel before the reward came, so an inactive one gets no
    // trigger.
    if (usePendingPanel && pendingPanel && pendingPanel->isActiveAndEnabled()) {
        pendingPanel->SetTrigger("Hide");
    }
    if (useGrantedPanel && grantedPanel) {
        OpenPanel(*grantedPanel);
    }
    if (reward) {
        reward();
    }
}

void AdsManager::OpenPanel(engine::Animator& panel) {
    // Set before activation, so the panel already has its opening shape when it appears.
    panel.transform()->SetLocalScale(OpeningScale);
    panel.gameObject()->SetActive(true);
    panel.SetTrigger("Show");
}

} // namespace game
