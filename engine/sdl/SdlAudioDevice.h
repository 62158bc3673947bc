#pragma once

#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

// Audio through SDL_mixer. Looping sources play as music (one at a time: a new one replaces the last);
// other clips and one-shots play as chunks on mixer channels. Clips are loaded once per file; a file that
// cannot be loaded is logged once and plays nothing.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the default output, or logs one line and returns none when the machine has no audio device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const std::filesystem::path& clip, bool loop, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool HasSound(int voice) const override;
    void PlayOneShot(const std::filesystem::path& clip, float volume) override;

private:
    SdlAudioDevice() = default;

    int PlayMusic(const std::filesystem::path& clip, float volume);
    int PlayChunk(const std::filesystem::path& clip, float volume);
    Mix_Music* Music(const std::filesystem::path& clip);
    Mix_Chunk* Chunk(const std::filesystem::path& clip);
    // The mixer channel the voice plays on, or -1 once the channel went to another voice.
    int ChannelOf(int voice) const;

    std::unordered_map<std::string, Mix_Music*> music;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<int> channelVoices;
    int musicVoice = -1;
    int nextVoice = 0;
};

} // namespace engine
