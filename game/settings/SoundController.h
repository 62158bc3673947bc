#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"

namespace game {

// Keeps GameSettings' sound and music switches, the two audio sources and the stored "Sound" and "Music"
// (1 on, 0 off, on when nothing is stored) in step. At start the switches show the stored states without
// raising their events, and the sources follow them at once, so a player who turned the music off never
// hears it start; then every change of a switch is stored and applied.
class SoundController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;

    // Stores the state and mutes or unmutes soundSource, which keeps playing, silently, while muted.
    void OnSoundToggled(bool on);
    // Stores the state; on resumes musicSource where it was paused, or starts it, off pauses it.
    void OnMusicToggled(bool on);

protected:
    void Start() override;

private:
    void ApplySound(bool on);
    void ApplyMusic(bool on);
};

} // namespace game
