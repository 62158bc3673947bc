#pragma once

#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/Singleton.h"

#include <string>

namespace game {

// The settings panel: the sound and music switches, which SoundController keeps, and four link buttons that
// open their pages in the system's browser. Each link reads its address when pressed, so a later change of
// the field takes effect, and opens it through engine::Addresses, which opens only the addresses it was
// configured with; an empty one opens nothing.
class GameSettings : public Singleton<GameSettings> {
public:
    static constexpr int CappedFrameRate = 60;
    static constexpr const char* DefaultSocialPageUrl = "https://example.com/lumivaro";
    static constexpr const char* DefaultMicroblogUrl = "https://example.com/lumivaro/news";

    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Button> socialPageButton;
    // The studio's page on a social network.
    std::string socialPageUrl = DefaultSocialPageUrl;
    engine::Ref<engine::Button> microblogButton;
    // The studio's page on a microblogging service.
    std::string microblogUrl = DefaultMicroblogUrl;
    engine::Ref<engine::Button> extraLinkButton;
    std::string extraLinkUrl;
    engine::Ref<engine::Button> privacyPolicyButton;
    // The consent panel of the first start opens it too.
    std::string privacyPolicyUrl;
    // Whether waking sets the engine's target frame rate to CappedFrameRate.
    bool limitFrameRate = true;

protected:
    void Awake() override;
    void Start() override;

private:
    void OpenOnClick(engine::Button* button, const std::string& address);
};

} // namespace game
