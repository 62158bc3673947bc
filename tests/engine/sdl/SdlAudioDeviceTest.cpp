/*
 * Runs audio sources through the SDL backend and checks which ones count as playing and what gets
 * logged. The tests on the shared fixture use a silent WAV made by WriteWav, or a path with no
 * file behind it. The last test builds its own engine and backend, because the driver name has to
 * be in the environment before the backend is constructed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "tests/engine/sdl/SdlScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A mono 16-bit WAV file of silence lasting the given seconds.
void WriteWav(const std::filesystem::path& file, float seconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = static_cast<std::uint32_t>(rate * seconds);
    // Two bytes a sample: 2 seconds at 22050 Hz make 44100 samples and 88200 data bytes.
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Puts the lowest byte first, as WAV requires, whatever the host's byte order: word(22050, 4)
    // writes 0x22, 0x56, 0, 0.
    auto word = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
        }
    };
    out << "RIFF";
    // The RIFF size leaves out the 8 bytes up to and including itself, so it is the other 36
    // header bytes plus the data.
    word(36 + dataBytes, 4);
    out << "WAVEfmt ";
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(rate, 4);
    word(rate * 2, 4);
    word(2, 2);
    word(16, 2);
    out << "data";
    word(dataBytes, 4);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

using SdlAudio = testing_support::SdlScene;

TEST_F(SdlAudio, SourcesPlayPauseAndStopThroughTheMixer) {
    const std::filesystem::path clip = run.dataFolder() / "tone.wav";
    WriteWav(clip, 2);
    for (bool loop : {true, false}) {
        auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
        source->clip = clip;
        source->loop = loop;
        source->Play();
        EXPECT_TRUE(source->isPlaying()) << "loop " << loop;
        source->Pause();
        EXPECT_FALSE(source->isPlaying()) << "loop " << loop;
        source->UnPause();
        EXPECT_TRUE(source->isPlaying()) << "loop " << loop;
        // Muting must not count as pausing or stopping.
        source->SetMute(true);
        EXPECT_TRUE(source->isPlaying()) << "loop " << loop;
        source->Stop();
        EXPECT_FALSE(source->isPlaying()) << "loop " << loop;
        source->PlayOneShot(clip);
    }
    EXPECT_TRUE(run.log().Messages().empty());
}

TEST_F(SdlAudio, AClipThatCannotBeLoadedIsLoggedOnceAndDoesNotPlay) {
    auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
    source->clip = run.dataFolder() / "missing.wav";
    source->Play();
    // The second Play repeats the failure, so a count of one below shows that it is not logged
    // again.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    int errors = 0;
    for (const std::string& message : run.log().Messages()) {
        errors += message.starts_with("Cannot load audio clip " + source->clip.string()) ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

TEST(SdlAudioMissing, WithoutAnAudioDeviceTheGameRunsSilentAfterOneLogLine) {
    testing_support::TestEngine run;
    const SdlBackendOptions options = testing_support::HeadlessBackendOptions();
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    const std::string previous = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlBackend backend(options);
        run.engine().SetFrameStages(&backend);
        auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
        source->clip = "music.ogg";
        source->loop = true;
        source->Play();
        run.Step();
        EXPECT_TRUE(source->isPlaying());
        // The engine outlives the backend, so it must let go of the pointer before this scope
        // destroys the backend.
        run.engine().SetFrameStages(nullptr);
    }
    setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    ASSERT_EQ(run.log().Messages().size(), 1u);
    EXPECT_TRUE(run.log().Messages()[0].starts_with("No audio device ("));
    EXPECT_TRUE(run.log().Messages()[0].ends_with("); running silent"));
}

} // namespace
