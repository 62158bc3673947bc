/*
 * Runs AudioSource against a fake device that turns each playback command into a line of text, so
 * a test can compare the exact sequence of commands with an expected list. The fixture supplies a
 * test engine and puts the fake in as the current device for the length of one test. Sources come
 * from one helper that sets their fields before their object becomes active. What isPlaying
 * reports depends both on the source's own state and on the set of voices the fake says still have
 * sound.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/objects/GameObject.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down every call, as "play tune.ogg loop 0.5", "pause 0", ...
class RecordingDevice : public AudioDevice {
public:
    std::vector<std::string> calls;
    // Play adds a voice and Stop removes it, but Pause leaves it in, so a paused source has to
    // report not playing from its own state. HasSound reads this set and is the one call that
    // leaves no line in calls.
    std::set<int> sounding;

    int Play(const std::filesystem::path& clip, bool loop, float volume) override {
        calls.push_back("play " + clip.string() + (loop ? " loop " : " once ") + Volume(volume));
        sounding.insert(nextVoice);
        // Voices count up from 0 and are not reused, so the number in a recorded line tells which
        // Play it belongs to.
        return nextVoice++;
    }
    void Pause(int voice) override { calls.push_back("pause " + std::to_string(voice)); }
    void Resume(int voice) override { calls.push_back("resume " + std::to_string(voice)); }
    void Stop(int voice) override {
        calls.push_back("stop " + std::to_string(voice));
        sounding.erase(voice);
    }
    void SetVolume(int voice, float volume) override {
        calls.push_back("volume " + std::to_string(voice) + " " + Volume(volume));
    }
    bool HasSound(int voice) const override { return sounding.contains(voice); }
    void PlayOneShot(const std::filesystem::path& clip, float volume) override {
        calls.push_back("one shot " + clip.string() + " " + Volume(volume));
    }

private:
    // The cast drops the fraction: 0.5 becomes "50%".
    static std::string Volume(float volume) { return std::to_string(static_cast<int>(volume * 100)) + "%"; }
    int nextVoice = 0;
};

struct AudioSourceTest : ::testing::Test {
    testing_support::TestEngine run;
    RecordingDevice device;
    AudioSourceTest() { AudioDevice::Install(&device); }
    // This body runs before the members are destroyed, so the device is taken out while it still
    // exists.
    ~AudioSourceTest() override { AudioDevice::Install(nullptr); }

    // The object is inactive while the fields are set, so the clip and playOnAwake already hold
    // their values when SetActive(true) wakes the source.
    AudioSource* Source(bool playOnAwake = false) {
        GameObject* object = GameObject::Create("music");
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->clip = "tune.ogg";
        source->loop = true;
        source->playOnAwake = playOnAwake;
        object->SetActive(true);
        return source;
    }
};

using Calls = std::vector<std::string>;

TEST_F(AudioSourceTest, PlayPauseAndStopReachTheDeviceAndIsPlayingFollows) {
    AudioSource* source = Source();
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // Playing again while voice 0 sounds gives "stop 0" and then a new play, which gets voice 1.
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // With nothing playing, neither of these two calls adds a line.
    source->Pause();
    source->Stop();
    EXPECT_EQ(device.calls, (Calls{"play tune.ogg loop 50%", "pause 0", "resume 0", "stop 0",
                                   "play tune.ogg loop 50%", "stop 1"}));
}

TEST_F(AudioSourceTest, AMutedSourceKeepsPlayingSilently) {
    AudioSource* source = Source();
    source->SetVolume(0.8f);
    source->SetMute(true);
    source->Play();
    source->PlayOneShot("click.wav", 0.5f);
    // Unmuting sends the kept volume to the running voice, "volume 0 80%". The one shot after it
    // is scaled by that volume: 0.8 * 0.5 gives 40%.
    source->SetMute(false);
    EXPECT_TRUE(source->isPlaying());
    source->PlayOneShot("click.wav", 0.5f);
    EXPECT_EQ(device.calls, (Calls{"play tune.ogg loop 0%", "one shot click.wav 0%", "volume 0 80%",
                                   "one shot click.wav 40%"}));
}

TEST_F(AudioSourceTest, AClipThatEndsIsNoLongerPlaying) {
    AudioSource* source = Source();
    source->loop = false;
    source->Play();
    // Acts as the clip reaching its end: the device loses the voice without the source being told.
    device.sounding.clear();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDeactivatingOrDestroyingStops) {
    AudioSource* source = Source(true);
    EXPECT_TRUE(source->isPlaying());
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Activating again starts a fresh voice, 1, which is the one stopped once the object is
    // destroyed.
    source->gameObject()->SetActive(true);
    Destroy(source->gameObject());
    run.Step();
    EXPECT_EQ(device.calls,
              (Calls{"play tune.ogg loop 100%", "stop 0", "play tune.ogg loop 100%", "stop 1"}));
}

TEST_F(AudioSourceTest, ACopyStartsSilentAndADisabledSourceCannotPlay) {
    AudioSource* source = Source(false);
    source->Play();
    // The original is playing when it is copied; the clip carries over, the playing does not.
    GameObject* copy = GameObject::Instantiate(*source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip, "tune.ogg");

    copied->SetEnabled(false);
    copied->Play();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_TRUE(run.log().Contains("Audio source on music is disabled; it cannot play"));
}

} // namespace
