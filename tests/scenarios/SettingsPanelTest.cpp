#include "engine/audio/AudioDevice.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/runtime/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveKeys.h"
#include "game/core/SaveManager.h"
#include "game/panels/UIController.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SoundController.h"
#include "game/startup/StartPrivacyPolicy.h"
#include "tests/support/MainSceneRun.h"
#include "tests/support/RecordingAddressOpener.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using engine::GameObject;
using testing_support::MainSceneRun;
using testing_support::Shown;
using testing_support::TempFolder;

namespace {

game::GameSettings& Settings() {
    return game::GameSettings::Instance();
}

engine::Ref<game::CanvasGroupAnimation> Panel() {
    return Settings().gameObject()->GetComponent<game::CanvasGroupAnimation>();
}

const GameObject& Child(const engine::Component& of, const char* path) {
    const engine::Transform* child = of.transform()->Find(path);
    EXPECT_NE(child, nullptr) << path;
    return *child->gameObject();
}

game::SoundController& Sound() {
    return *engine::FindFirstObjectByType<game::SoundController>();
}

// The file of the badge icon a switch row shows: the last one drawn of those active under it.
std::string ShownIcon(const engine::Toggle& toggle) {
    std::string shown;
    const std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& at) {
        const GameObject& object = *at.gameObject();
        if (!object.activeInHierarchy()) {
            return;
        }
        if (const auto* image = object.GetComponent<engine::Image>(); image && object.name == "Icon") {
            shown = image->sprite->texturePath.filename().string();
        }
        for (int i = 0; i < at.childCount(); ++i) {
            walk(*at.GetChild(i));
        }
    };
    walk(*toggle.transform());
    return shown;
}

// The icons the sound and the music switch show.
std::vector<std::string> SwitchIcons() {
    return {ShownIcon(*Settings().soundToggle), ShownIcon(*Settings().musicToggle)};
}

bool Hidden(const engine::Ref<game::CanvasGroupAnimation>& panel) {
    return panel->Group().alpha == 0 && !panel->Group().interactable;
}

// A start on the data folder that accepts the privacy consent, so that later starts open the gallery.
void AcceptConsent(const std::filesystem::path& data) {
    MainSceneRun first(data);
    game::SaveKeys::StartPrivacyPolicy.Set(1);
}

// A later start with the gallery shown, and the settings panel opened with the gallery's gear button.
void OpenSettings(MainSceneRun& game) {
    ASSERT_TRUE(game.StepUntilShown(game::UIController::Instance().galleryPanel));
    game.Tap(Child(*game::UIController::Instance().galleryPanel, "Header/Settings"));
    ASSERT_TRUE(Shown(Panel())) << "the gear button opens the settings";
}

// Each voice's clip and its latest volume; its voices are numbered apart from the silent device's.
class VolumeDevice : public engine::AudioDevice {
public:
    struct Voice {
        std::filesystem::path clip;
        float volume;
    };
    std::map<int, Voice> voices;

    int Play(const std::filesystem::path& clip, bool, float volume) override {
        voices[next] = {clip, volume};
        return next++;
    }
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    void SetVolume(int voice, float volume) override {
        if (auto found = voices.find(voice); found != voices.end()) {
            found->second.volume = volume;
        }
    }
    bool HasSound(int voice) const override { return voice >= 0; }
    void PlayOneShot(const std::filesystem::path&, float) override {}

    const Voice& Last() const { return voices.rbegin()->second; }

private:
    int next = 1000;
};

} // namespace

TEST(SettingsPanel, TheGearButtonOpensItAndItsCloseButtonAndTheBackKeyCloseIt) {
    TempFolder data;
    AcceptConsent(data.path());
    MainSceneRun game(data.path());
    OpenSettings(game);
    game.Tap(Child(*Panel(), "Card/Close"));
    EXPECT_TRUE(Hidden(Panel()));

    OpenSettings(game);
    engine::Input::PressKey(engine::Key::Back);
    game.run.Step(90);
    EXPECT_TRUE(Hidden(Panel()));
    EXPECT_TRUE(Shown(game::UIController::Instance().galleryPanel));
}

// A first start plays the music with both switches on; what the player turns off is stored and, at the next
// start, shown off and silent from the first frame. Each switch's icon shows its state: struck out while off.
TEST(SettingsPanel, SwitchesTurnedOffStayOffAtTheNextStartAndTheMusicDoesNotPlay) {
    TempFolder data;
    const std::vector<std::string> onIcons{"sound.png", "music.png"};
    const std::vector<std::string> offIcons{"sound-off.png", "music-off.png"};
    {
        MainSceneRun first(data.path());
        EXPECT_TRUE(Settings().soundToggle->isOn());
        EXPECT_TRUE(Settings().musicToggle->isOn());
        EXPECT_EQ(SwitchIcons(), onIcons);
        EXPECT_TRUE(Sound().musicSource->isPlaying());
        EXPECT_FALSE(Sound().soundSource->mute());
        EXPECT_FALSE(game::SaveManager::HasKey("Music"));
        game::SaveKeys::StartPrivacyPolicy.Set(1);
    }
    {
        MainSceneRun second(data.path());
        OpenSettings(second);
        second.Tap(*Settings().musicToggle->gameObject());
        second.Tap(*Settings().soundToggle->gameObject());
        EXPECT_FALSE(Sound().musicSource->isPlaying());
        EXPECT_TRUE(Sound().soundSource->mute());
        EXPECT_EQ(game::SaveManager::GetInt("Music", -1), 0);
        EXPECT_EQ(game::SaveManager::GetInt("Sound", -1), 0);
        EXPECT_EQ(SwitchIcons(), offIcons);
    }
    MainSceneRun third(data.path());
    EXPECT_FALSE(Settings().musicToggle->isOn());
    EXPECT_FALSE(Settings().soundToggle->isOn());
    EXPECT_EQ(SwitchIcons(), offIcons);
    EXPECT_FALSE(Sound().musicSource->isPlaying());
    EXPECT_TRUE(Sound().soundSource->mute());
}

// Every button and switch clicks on the sound source. The click of the tap that turns the sound off is cut
// at once, and the click of the tap that turns it on again is heard.
TEST(SettingsPanel, EveryTapClicksAndTheSoundSwitchSilencesTheClicks) {
    TempFolder data;
    AcceptConsent(data.path());
    VolumeDevice device;
    MainSceneRun game(data.path());
    engine::AudioDevice::Install(&device);
    OpenSettings(game);
    ASSERT_FALSE(device.voices.empty());
    EXPECT_EQ(device.Last().clip.filename(), "click.ogg");
    EXPECT_EQ(device.Last().volume, 1) << "the gear button's click";

    const std::size_t clicks = device.voices.size();
    game.Tap(*Settings().soundToggle->gameObject());
    EXPECT_EQ(device.voices.size(), clicks + 1);
    EXPECT_EQ(device.Last().volume, 0) << "the click of sound off";
    game.Tap(*Settings().soundToggle->gameObject());
    EXPECT_EQ(device.voices.size(), clicks + 2);
    EXPECT_EQ(device.Last().volume, 1) << "the click of sound on";
}

// The consent's policy button and the settings' four links open the addresses of the settings.
TEST(SettingsPanel, ItsLinksAndTheConsentsPolicyButtonOpenTheAddressesOfTheSettings) {
    TempFolder data;
    std::vector<std::string> opened;
    {
        MainSceneRun first(data.path());
        testing_support::RecordingAddressOpener& opener = testing_support::RecordingAddressOpener::Install();
        ASSERT_TRUE(first.StepUntilShown(game::UIController::Instance().privacyPanel));
        first.Tap(*game::UIController::Instance()
                       .privacyPanel->gameObject()
                       ->GetComponent<game::StartPrivacyPolicy>()
                       ->policyButton->gameObject());
        opened = opener.opened;
        game::SaveKeys::StartPrivacyPolicy.Set(1);
    }
    MainSceneRun game(data.path());
    testing_support::RecordingAddressOpener& opener = testing_support::RecordingAddressOpener::Install();
    OpenSettings(game);
    for (const engine::Ref<engine::Button>& link :
         {Settings().socialPageButton, Settings().microblogButton, Settings().extraLinkButton,
          Settings().privacyPolicyButton}) {
        game.Tap(*link->gameObject());
    }
    opened.insert(opened.end(), opener.opened.begin(), opener.opened.end());
    const game::SceneSettings& settings = game.settings;
    EXPECT_EQ(opened,
              (std::vector<std::string>{settings.privacyPolicyUrl.value(), settings.socialPageUrl.value(),
                                        settings.microblogUrl.value(), settings.extraLinkUrl.value(),
                                        settings.privacyPolicyUrl.value()}));
    EXPECT_FALSE(settings.privacyPolicyUrl.value().empty());
    EXPECT_FALSE(settings.extraLinkUrl.value().empty());
}
