/*
 * Checks how singletons are resolved and how SaveManager, built on the same pattern, reads and
 * writes the key-value store. The first tests cover creation, caching and replacement of an
 * instance; the rest cover key prefixes, switched-off saving, duplicates across a scene load and
 * the developer operations. Stored keys are often read directly from the store, to see the name
 * they really got.
 */
#include "game/core/Singleton.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Scene.h"
#include "engine/objects/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/SaveManager.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

using namespace engine;
using game::SaveManager;
using testing_support::TestEngine;

namespace {

// Counts how often the hook runs, to show that it runs once when an instance is resolved and not
// on each call.
struct Registry : game::Singleton<Registry> {
    int resolved = 0;
    void OnInstanceResolved() override { ++resolved; }
};

struct Singletons : ::testing::Test {
    TestEngine run;
};

SaveManager* AddSaveManager(const std::string& prefix, bool disableSaving = false) {
    auto* object = GameObject::Create("save");
    // Kept inactive until both fields are set, so the manager is activated with its final prefix
    // and flag.
    object->SetActive(false);
    auto* manager = object->AddComponent<SaveManager>();
    manager->keyPrefix = prefix;
    manager->disableSaving = disableSaving;
    object->SetActive(true);
    return manager;
}

} // namespace

// An inactive component is passed over and a new object is created. The second call returns that
// same object, and the hook has run once.
TEST_F(Singletons, InstanceCreatesANamedObjectOnceWhenNoneIsActive) {
    auto* inactive = GameObject::Create("inactive");
    inactive->AddComponent<Registry>();
    inactive->SetActive(false);

    Registry& first = Registry::Instance();
    EXPECT_NE(&first, inactive->GetComponent<Registry>());
    EXPECT_EQ(first.gameObject()->name, "(singleton) Registry");
    EXPECT_EQ(&Registry::Instance(), &first);
    EXPECT_EQ(first.resolved, 1);
}

TEST_F(Singletons, ADestroyedInstanceIsResolvedAgainWithTheHook) {
    Registry* sceneOne = GameObject::Create("one")->AddComponent<Registry>();
    EXPECT_EQ(&Registry::Instance(), sceneOne);
    Registry* sceneTwo = GameObject::Create("two")->AddComponent<Registry>();
    // The first instance was the one resolved, even with two alive. After it is destroyed and a
    // frame has run, the next call finds the second one instead of creating a third.
    Destroy(sceneOne->gameObject());
    run.Step();
    EXPECT_EQ(&Registry::Instance(), sceneTwo);
    EXPECT_EQ(sceneTwo->resolved, 1);
}

TEST_F(Singletons, SaveManagerPrefixesKeysAndHonoursDisableSaving) {
    AddSaveManager("");
    SaveManager::Set("LevelCompleted", 4);
    EXPECT_EQ(KeyValueStore::GetInt("LevelCompleted", 0), 4) << "an unset prefix stores bare keys";
    EXPECT_EQ(SaveManager::GetInt("LevelCompleted", 0), 4);

    // The prefix is applied at each call, so changing it takes effect at once: "Music" is now
    // stored as "pc_Music".
    SaveManager::Instance().keyPrefix = "pc_";
    SaveManager::Set("Music", 1);
    SaveManager::Set("PositionGallery", 0.25f);
    SaveManager::Set("Name", "кот");
    EXPECT_EQ(KeyValueStore::GetInt("pc_Music", 0), 1);
    EXPECT_FLOAT_EQ(SaveManager::GetFloat("PositionGallery", 0), 0.25f);
    EXPECT_EQ(SaveManager::GetString("Name", ""), "кот");
    EXPECT_TRUE(SaveManager::HasKey("Music"));
    SaveManager::DeleteKey("Music");
    EXPECT_FALSE(SaveManager::HasKey("Music"));

    // With saving off, writes are dropped but reads still work: "Name" keeps its old value and
    // "Fresh" falls back to the default of -1.
    SaveManager::Instance().disableSaving = true;
    SaveManager::Set("Name", "пёс");
    SaveManager::Set("Fresh", 9);
    EXPECT_EQ(SaveManager::GetString("Name", ""), "кот");
    EXPECT_EQ(SaveManager::GetInt("Fresh", -1), -1);
}

TEST_F(Singletons, ASecondSaveManagerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    // The scene brings its own manager with another prefix, so the key written after the load
    // shows which of the two is in charge.
    SceneManager::AddSceneToBuild("main", [](Scene& scene) {
        auto* object = GameObject::Create("save again", scene);
        object->AddComponent<SaveManager>()->keyPrefix = "second_";
    });
    SaveManager* first = AddSaveManager("first_");
    Ref<SaveManager> firstRef = first;
    SceneManager::LoadScene(0);
    run.Step(2);
    EXPECT_TRUE(firstRef);
    EXPECT_EQ(FindFirstObjectByType<SaveManager>(), first);
    SaveManager::Set("Sound", 1);
    EXPECT_EQ(KeyValueStore::GetInt("first_Sound", 0), 1);
    EXPECT_FALSE(KeyValueStore::HasKey("second_Sound"));
}

// Creating and deleting work here although saving is off. In order, the messages say that the key
// was created, its value 12, that "Missing" does not exist, that the key was deleted, and that the
// second delete found no such key.
TEST_F(Singletons, DeveloperOperationsWriteEvenWithSavingOffAndLogTheirMessages) {
    SaveManager* manager = AddSaveManager("dev_", true);
    manager->DebugCreateKey("Coins", 12);
    EXPECT_EQ(KeyValueStore::GetInt("dev_Coins", 0), 12);
    manager->DebugPrintKey<int>("Coins");
    manager->DebugPrintKey<int>("Missing");
    manager->DebugDeleteKey("Coins");
    manager->DebugDeleteKey("Coins");
    EXPECT_EQ(run.log().Messages(),
              (std::vector<std::string>{"Ключ создан", "12", "Такого ключа не существует", "Ключ удалён",
                                        "Такого ключа не существует"}));
}
