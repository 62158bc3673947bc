/*
 * Ties a component's playback state to one voice of the current audio device. The voice is -1
 * while the source holds none, and pausing, resuming, stopping and volume changes reach the device
 * only when it is not. Enabling, disabling and destruction all go through Play and Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/math/Mathf.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {

// voice and paused keep their defaults, so destroying the copy cannot stop the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other), clip(other.clip), loop(other.loop), playOnAwake(other.playOnAwake),
      muted(other.muted), level(other.level) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    if (voice >= 0) {
        AudioDevice::Current().SetVolume(voice, EffectiveVolume());
    }
}

void AudioSource::SetVolume(float value) {
    level = Mathf::Clamp01(value);
    if (voice >= 0) {
        AudioDevice::Current().SetVolume(voice, EffectiveVolume());
    }
}

// The voice number is kept after a clip runs out, so the device has to be asked.
bool AudioSource::isPlaying() const {
    return voice >= 0 && !paused && AudioDevice::Current().HasSound(voice);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on " + gameObject()->name + " is disabled; it cannot play");
        return;
    }
    // Also clears paused; with an empty clip the source simply ends up silent.
    Stop();
    if (!clip.empty()) {
        voice = AudioDevice::Current().Play(clip, loop, EffectiveVolume());
    }
}

void AudioSource::Pause() {
    if (voice >= 0 && !paused) {
        AudioDevice::Current().Pause(voice);
        paused = true;
    }
}

void AudioSource::UnPause() {
    if (voice >= 0 && paused) {
        AudioDevice::Current().Resume(voice);
        paused = false;
    }
}

void AudioSource::Stop() {
    if (voice >= 0) {
        AudioDevice::Current().Stop(voice);
    }
    voice = -1;
    paused = false;
}

void AudioSource::PlayOneShot(const std::filesystem::path& oneShotClip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on " + gameObject()->name + " is disabled; it cannot play");
        return;
    }
    // A volume of 0.5 with a scale of 0.5 plays at 0.25; a scale of 3 counts as 1.
    AudioDevice::Current().PlayOneShot(oneShotClip, EffectiveVolume() * Mathf::Clamp01(volumeScale));
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::EffectiveVolume() const {
    return muted ? 0 : level;
}

} // namespace engine
