#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/Animator.h"
#include "game/core/Singleton.h"

#include <functional>

namespace game {

// The side of advertising the rest of the game sees: three static operations that go to the facade,
// AdmobBackground, and two optional panels around a rewarded ad. A rewarded request opens the pending
// panel, which stays until its "Close" button is pressed or a reward arrives; an earned reward opens the
// granted panel. Opening a panel sets its object's scale to (1.6, 0.5, 1), activates it and sets the
// trigger "Show"; closing is only ever the trigger "Hide", and what the two animations do is the scene's.
class AdsManager : public Singleton<AdsManager> {
public:
    bool usePendingPanel = false;
    // Has a child "Close" with a button; its animator knows "Show" and "Hide".
    engine::Ref<engine::Animator> pendingPanel;
    bool useGrantedPanel = false;
    engine::Ref<engine::Animator> grantedPanel;

    // Asks for a rewarded ad, loaded or not; the reward, which may be none, runs once the ad has been
    // watched to the end. Only the latest request's reward runs, for every reward from then on.
    static void ShowRewarded(std::function<void()> reward);
    static bool IsRewardedReady();
    // Shows an interstitial when one is loaded, else nothing. No pacing of its own: the level counters
    // decide when to ask.
    static void ShowInterstitial();

    // Makes the reward the only one the facade's RewardEarned runs, shows the rewarded ad if one is
    // loaded and opens the pending panel with its "Close" button wired to hide it.
    void PlayRewarded(std::function<void()> reward);
    // The reward step: hides the pending panel if it is showing, opens the granted panel, runs the reward.
    void OnRewardEarned(const std::function<void()>& reward);
    void OpenPanel(engine::Animator& panel);

private:
    void WireCloseButton();
};

} // namespace game
