#include "game/settings/SoundController.h"

#include "engine/objects/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Toggle.h"
#include "game/core/SaveManager.h"
#include "game/settings/GameSettings.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::AudioSource;
using engine::GameObject;
using engine::KeyValueStore;
using engine::Toggle;
using testing_support::TempFolder;

namespace {

template <class T> T* Dormant(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<T>();
}

AudioSource* Source(const char* name, bool loop) {
    auto* source = Dormant<AudioSource>(name);
    source->clip = std::string(name) + ".ogg";
    source->loop = loop;
    source->gameObject()->SetActive(true);
    return source;
}

// The two switches on GameSettings and SoundController with its sources, under the key prefix "t_", before
// their first frame. The music source plays on awake, as a scene may set it, so that what the controller
// does at start shows.
struct SoundScene {
    explicit SoundScene(const std::filesystem::path& data) : run(1, data) {
        auto* save = Dormant<game::SaveManager>("SaveManager");
        save->keyPrefix = "t_";
        save->gameObject()->SetActive(true);
        auto* settings = Dormant<game::GameSettings>("GameSettings");
        settings->limitFrameRate = false;
        settings->soundToggle = sound;
        settings->musicToggle = music;
        settings->gameObject()->SetActive(true);
        auto* controller = Dormant<game::SoundController>("SoundController");
        controller->musicSource = musicSource;
        controller->soundSource = soundSource;
        controller->gameObject()->SetActive(true);
    }

    testing_support::TestEngine run;
    Toggle* sound = GameObject::Create("Sound switch")->AddComponent<Toggle>();
    Toggle* music = GameObject::Create("Music switch")->AddComponent<Toggle>();
    AudioSource* musicSource = Source("music", true);
    AudioSource* soundSource = Source("click", false);
};

} // namespace

// The switches show the stored states without raising their events, so that showing them acts on nothing.
TEST(SoundController, AFirstStartShowsBothSwitchesOnWithoutRaisingTheirEventsAndStoresNothing) {
    TempFolder data;
    SoundScene scene(data.path());
    int changes = 0;
    scene.sound->onValueChanged.AddListener([&](bool) { ++changes; });
    scene.music->onValueChanged.AddListener([&](bool) { ++changes; });
    scene.run.Step();
    EXPECT_TRUE(scene.sound->isOn());
    EXPECT_TRUE(scene.music->isOn());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(scene.soundSource->mute());
    EXPECT_TRUE(scene.musicSource->isPlaying());
    EXPECT_FALSE(KeyValueStore::HasKey("t_Sound"));
    EXPECT_FALSE(KeyValueStore::HasKey("t_Music"));
}

// Music off pauses the music and sound off mutes the effects, which keep playing silently; each change is
// stored under the prefix, and on again undoes it.
TEST(SoundController, EachSwitchStoresItsStateAndAppliesItToItsSource) {
    TempFolder data;
    SoundScene scene(data.path());
    scene.run.Step();
    scene.soundSource->Play();

    scene.music->SetIsOn(false);
    EXPECT_FALSE(scene.musicSource->isPlaying());
    EXPECT_EQ(KeyValueStore::GetInt("t_Music", -1), 0);
    scene.sound->SetIsOn(false);
    EXPECT_TRUE(scene.soundSource->mute());
    EXPECT_TRUE(scene.soundSource->isPlaying());
    EXPECT_EQ(KeyValueStore::GetInt("t_Sound", -1), 0);

    scene.music->SetIsOn(true);
    EXPECT_TRUE(scene.musicSource->isPlaying());
    EXPECT_EQ(KeyValueStore::GetInt("t_Music", -1), 1);
    scene.sound->SetIsOn(true);
    EXPECT_FALSE(scene.soundSource->mute());
    EXPECT_EQ(KeyValueStore::GetInt("t_Sound", -1), 1);
}

// The next start shows what was stored, and the sources follow it from the start: the music, set to play on
// awake, is paused at once.
TEST(SoundController, TheNextStartShowsTheStoredStatesAndTheSourcesFollowThem) {
    TempFolder data;
    {
        SoundScene first(data.path());
        first.run.Step();
        first.music->SetIsOn(false);
        first.sound->SetIsOn(false);
    }
    SoundScene next(data.path());
    next.run.Step();
    EXPECT_FALSE(next.sound->isOn());
    EXPECT_FALSE(next.music->isOn());
    EXPECT_TRUE(next.soundSource->mute());
    EXPECT_FALSE(next.musicSource->isPlaying());

    next.music->SetIsOn(true);
    EXPECT_TRUE(next.musicSource->isPlaying());
}
