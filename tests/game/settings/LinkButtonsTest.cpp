/*
 * Checks the components that open web addresses from buttons, along with the frame rate cap and
 * the language filter that live beside them. Each test builds its component on an inactive object,
 * fills in the fields, and only then activates it, because the component acts on those fields when
 * it wakes or starts. Presses are simulated by invoking onClick, and a recording opener keeps the
 * addresses in the order they were opened.
 */
#include "engine/objects/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "game/settings/ButtonOpenURL.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SocialLink.h"
#include "tests/support/RecordingAddressOpener.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::GameObject;
using engine::Language;
using testing_support::RecordingAddressOpener;
using testing_support::TestEngine;

namespace {

// Returns a component that has not woken, since its object is inactive before the component is
// added. The caller sets the fields and then calls SetActive(true); activating earlier would let
// the component wake with default values.
template <class T> T* Dormant(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

Button* AddButton(const char* name) {
    return GameObject::Create(name)->AddComponent<Button>();
}

} // namespace

// Each handler opens the address its field holds at the press, so a field changed after start counts.
TEST(GameSettings, EachLinkButtonOpensTheAddressItsFieldHoldsWhenPressed) {
    TestEngine run;
    RecordingAddressOpener& opener = RecordingAddressOpener::Install();
    auto* settings = Dormant<game::GameSettings>("GameSettings");
    settings->socialPageButton = AddButton("Community");
    settings->microblogButton = AddButton("News");
    settings->extraLinkButton = AddButton("More games");
    settings->privacyPolicyButton = AddButton("Privacy policy");
    settings->extraLinkUrl = "https://example.com/games";
    settings->privacyPolicyUrl = "https://example.com/privacy";
    settings->gameObject()->SetActive(true);
    run.Step();
    // Changed after the step that starts the component, so a handler that had stored the address
    // at start would open the old one.
    settings->socialPageUrl = "https://example.com/changed";

    for (const engine::Ref<Button>& button : {settings->socialPageButton, settings->microblogButton,
                                              settings->extraLinkButton, settings->privacyPolicyButton}) {
        button->onClick.Invoke();
    }
    // The microblog address was not set here, so its default is compared with what was opened.
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"https://example.com/changed", settings->microblogUrl,
                                        "https://example.com/games", "https://example.com/privacy"}));
}

// Without the cap the rate the app chose stays.
TEST(GameSettings, WakingCapsTheFrameRateAt60OnlyWhenTold) {
    for (const bool limit : {true, false}) {
        TestEngine run;
        // Neither 60 nor left unset, so both outcomes can be told apart. No step follows the
        // activation: the cap must be applied during waking itself.
        engine::Time::SetTargetFrameRate(30);
        auto* settings = Dormant<game::GameSettings>("GameSettings");
        settings->limitFrameRate = limit;
        settings->gameObject()->SetActive(true);
        EXPECT_EQ(engine::Time::targetFrameRate(), limit ? 60 : 30) << limit;
    }
}

TEST(SocialLink, EachOfItsTwoButtonsOpensItsAddress) {
    TestEngine run;
    RecordingAddressOpener& opener = RecordingAddressOpener::Install();
    auto* link = Dormant<game::SocialLink>("SocialLink");
    link->firstLinkButton = AddButton("First");
    link->firstLinkUrl = "https://example.com/first";
    link->secondLinkButton = AddButton("Second");
    link->secondLinkUrl = "https://example.com/second";
    link->gameObject()->SetActive(true);
    run.Step();

    // Pressed in reverse order, so swapped addresses or a fixed order of opening would fail.
    link->secondLinkButton->onClick.Invoke();
    link->firstLinkButton->onClick.Invoke();
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"https://example.com/second", "https://example.com/first"}));
}

// The language name is compared exactly with the engine's name of the device's language.
TEST(ButtonOpenURL, ALanguageNameKeepsTheButtonOnlyOnDevicesOfThatLanguage) {
    struct Case {
        const char* languageName;
        Language device;
        bool stays;
    };
    // An empty name keeps the button on both devices. "russian" in lower case matches neither, so
    // the button goes even on a Russian device.
    const Case cases[] = {
        {"Russian", Language::Russian, true},  {"Russian", Language::English, false},
        {"", Language::Russian, true},         {"", Language::English, true},
        {"russian", Language::Russian, false}, {"russian", Language::English, false},
        {"English", Language::English, true},
    };
    for (const Case& c : cases) {
        TestEngine run;
        // Must come before the activation, as the language is compared once the button is active.
        engine::DeviceLanguage::SetOverride(c.device);
        auto* button = Dormant<game::ButtonOpenURL>("Link");
        button->languageName = c.languageName;
        button->gameObject()->SetActive(true);
        run.Step(2);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.stays)
            << '"' << c.languageName << "\" on " << engine::DeviceLanguage::Code(c.device);
    }
}
