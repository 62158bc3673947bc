#pragma once

#include <filesystem>

namespace engine {

// Where audio sources send their sound. The backend installs a device; until then, and in headless runs,
// a silent device accepts every call, so sources keep their state without making a sound. Volumes are in
// [0, 1].
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts the clip on a voice of its own and returns it for the calls below, or -1 when nothing could
    // start (the device logs why).
    virtual int Play(const std::filesystem::path& clip, bool loop, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // True while the voice has sound left, paused or not: until it is stopped or, without loop, reaches
    // its end.
    virtual bool HasSound(int voice) const = 0;
    // Plays the clip once beside everything else; it cannot be stopped.
    virtual void PlayOneShot(const std::filesystem::path& clip, float volume) = 0;

    static AudioDevice& Current();
    // Installs a device the caller keeps alive until it installs nullptr, which brings back the silent one.
    static void Install(AudioDevice* device);
};

} // namespace engine
