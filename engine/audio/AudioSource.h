#pragma once

#include "engine/objects/Behaviour.h"

#include <filesystem>

namespace engine {

// Plays a clip through the installed AudioDevice. A muted source keeps playing, silently. Disabling the
// source or deactivating its object stops it; enabling it again plays the clip from the start when
// playOnAwake is set.
class AudioSource : public Behaviour {
public:
    std::filesystem::path clip;
    bool loop = false;
    bool playOnAwake = true;

    AudioSource() = default;
    // A copy starts silent, whatever the original is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    bool mute() const { return muted; }
    void SetMute(bool value);
    float volume() const { return level; }
    // Clamped to [0, 1].
    void SetVolume(float value);
    // Playing and not paused.
    bool isPlaying() const;

    // Starts clip from the beginning, replacing what the source was playing.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Plays another clip once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(const std::filesystem::path& oneShotClip, float volumeScale = 1);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const;

    bool muted = false;
    float level = 1;
    int voice = -1;
    bool paused = false;
};

} // namespace engine
