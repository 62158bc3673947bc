/*
 * Start reads both stored states once and passes each to its switch and its audio source before it
 * listens for changes. After that a toggle goes through its handler, which stores 1 or 0 and calls
 * the same Apply method Start used. Sound is silenced by muting, music by pausing.
 */
#include "game/settings/SoundController.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Log.h"
#include "game/core/SaveKeys.h"
#include "game/settings/GameSettings.h"

namespace game {

namespace {

void Show(engine::Toggle* toggle, bool on, const engine::Behaviour& owner, const char* which) {
    // A missing switch is only logged: Start goes on, and the audio source still follows the
    // stored state.
    if (!toggle) {
        engine::Log::Error("SoundController on \"" + owner.gameObject()->name + "\": GameSettings has no " +
                           which + " switch; it is not shown or listened to");
        return;
    }
    toggle->SetIsOnWithoutNotify(on);
}

} // namespace

void SoundController::Start() {
    GameSettings& settings = GameSettings::Instance();
    const bool soundOn = SaveKeys::Sound.Get() != 0;
    const bool musicOn = SaveKeys::Music.Get() != 0;
    Show(settings.soundToggle.get(), soundOn, *this, "sound");
    Show(settings.musicToggle.get(), musicOn, *this, "music");
    ApplySound(soundOn);
    ApplyMusic(musicOn);
    if (settings.soundToggle) {
        settings.soundToggle->onValueChanged.AddListener(*this, [this](bool on) { OnSoundToggled(on); });
    }
    if (settings.musicToggle) {
        settings.musicToggle->onValueChanged.AddListener(*this, [this](bool on) { OnMusicToggled(on); });
    }
}

void SoundController::OnSoundToggled(bool on) {
    SaveKeys::Sound.Set(on ? 1 : 0);
    ApplySound(on);
}

void SoundController::OnMusicToggled(bool on) {
    SaveKeys::Music.Set(on ? 1 : 0);
    ApplyMusic(on);
}

void SoundController::ApplySound(bool on) {
    if (soundSource) {
        soundSource->SetMute(!on);
    }
}

void SoundController::ApplyMusic(bool on) {
    if (!musicSource) {
        return;
    }
    if (!on) {
        musicSource->Pause();
        return;
    }
    // UnPause comes first to take up a paused track; Play follows only if the source is still not
    // playing, as when music was off at start.
    musicSource->UnPause();
    if (!musicSource->isPlaying()) {
        musicSource->Play();
    }
}

} // namespace game
