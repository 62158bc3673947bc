/*
 * Checks when the rate prompt opens, how "Later" postpones it and how rating ends it for good.
 * Finished levels are raised through the gameplay scene, the buttons are pressed by invoking their
 * events, and the results are read from the saved keys and the recorded addresses.
 */
#include "game/ads/Rate.h"

#include "engine/objects/GameObject.h"
#include "game/core/SaveManager.h"
#include "tests/support/GameplayScene.h"
#include "tests/support/RecordingAddressOpener.h"
#include "tests/support/ScriptedAdvertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Button;
using engine::GameObject;
using game::SaveManager;
using testing_support::RecordingAddressOpener;

namespace {

constexpr const char* StoreUrl = "https://example.com/pixel-cloud";

// Level progress opening the rate panel, and the prompt's two buttons on it.
struct RatePrompt : ::testing::Test {
    testing_support::GameplayScene scene;
    RecordingAddressOpener& opener = RecordingAddressOpener::Install();
    testing_support::ScriptedAdvertising& ads = testing_support::ScriptedAdvertising::Install();
    // These initialisers call AddButton, which uses the scene's rate panel, so the scene must be
    // declared before them.
    Button* rateButton = AddButton("Rate");
    Button* laterButton = AddButton("Later");

    RatePrompt() {
        GameObject* object = GameObject::Create("Rate");
        // The component gets its buttons and address while inactive, so they are in place when it
        // is activated.
        object->SetActive(false);
        auto* rate = object->AddComponent<game::Rate>();
        rate->rateButton = rateButton;
        rate->laterButton = laterButton;
        rate->storeUrl = StoreUrl;
        object->SetActive(true);
        scene.run.Step();
    }

    Button* AddButton(const char* name) const {
        GameObject* button = GameObject::Create(name);
        button->transform()->SetParent(scene.ratePanel->transform());
        return button->AddComponent<Button>();
    }

    bool Prompting() const { return scene.ratePanel->Group().interactable; }

    // Finishes levels until the prompt opens; the level count then, or 0 if it did not open by the limit.
    int LevelAtNextPrompt(int limit = 30) {
        // Each pass finishes one level, runs a frame and then looks at the prompt, so an open
        // prompt must be answered before the next call. With LevelRate at 9 and 6 levels done, it
        // passes 7 and 8 and returns 9.
        while (scene.progress->levelsCompleted < limit) {
            scene.rotate->Finished().Invoke();
            scene.run.Step();
            if (Prompting()) {
                return scene.progress->levelsCompleted;
            }
        }
        return 0;
    }

    void Press(Button& button) {
        button.onClick.Invoke();
        // The panel must stop accepting input at once, before a frame runs; the 60 frames after it
        // let the closing finish.
        EXPECT_FALSE(Prompting()) << "the answer closes the prompt";
        scene.run.Step(60);
    }
};

} // namespace

TEST_F(RatePrompt, LaterMovesItByThreeLevelsUntilThePlayerRates) {
    EXPECT_EQ(LevelAtNextPrompt(), 6);
    Press(*laterButton);
    EXPECT_EQ(SaveManager::GetInt("LevelRate", 0), 9);
    EXPECT_EQ(LevelAtNextPrompt(), 9);
    Press(*laterButton);
    EXPECT_EQ(SaveManager::GetInt("LevelRate", 0), 12);
    EXPECT_EQ(LevelAtNextPrompt(), 12);
    EXPECT_TRUE(opener.opened.empty());

    Press(*rateButton);
    EXPECT_EQ(opener.opened, std::vector<std::string>{StoreUrl});
    EXPECT_EQ(SaveManager::GetInt("Rate", 0), 1);
    // Level 15 lies between the 12 levels done and the limit of 30, so a prompt that still obeyed
    // this key would be caught.
    SaveManager::Set("LevelRate", 15);
    EXPECT_EQ(LevelAtNextPrompt(), 0) << "never again, whatever LevelRate holds";
}

// With the first prompt at level 4, "Later" stores 6 + 3 = 9, not 4 + 3 = 7.
TEST_F(RatePrompt, TheFirstPostponementCountsFromSixWhateverLevelOpenedThePrompt) {
    scene.progress->firstRateLevel = 4;
    EXPECT_EQ(LevelAtNextPrompt(), 4);
    Press(*laterButton);
    EXPECT_EQ(SaveManager::GetInt("LevelRate", 0), 9);
}
