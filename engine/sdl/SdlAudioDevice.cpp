/*
 * Plays clips through SDL_mixer and names each started sound by a voice number that counts up and
 * is not reused. One voice may belong to the music stream and the others to mixer channels, so
 * each control call first compares with musicVoice and then looks for the channel. A voice that
 * has lost its place matches neither, and calls on it do nothing. Loaded clips stay cached by path
 * until the device is destroyed.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace engine {

namespace {

constexpr int ChannelCount = 16;

// Maps 0..1 to SDL_mixer's 0..128, rounded to the nearest step by adding a half: 0.3 gives 38.4 +
// 0.5, cut to 38. Values outside the range are clamped first.
int MixerVolume(float volume) {
    return static_cast<int>(Mathf::Clamp01(volume) * MIX_MAX_VOLUME + 0.5f);
}

#ifndef __EMSCRIPTEN__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints its own lines of errors before SDL reports the failure, which the
// warning below already says in one. SDL loads ALSA's library at run time; its error handler is set the
// same way, so a machine without the library changes nothing.
void QuietAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Opened once and never closed, so the handler's library stays loaded for as long as the
    // process runs.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) {
        return;
    }
    if (auto* setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(IgnoreAlsaError);
    }
}
#endif

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
#ifndef __EMSCRIPTEN__
    // Has to come before SDL touches the audio hardware, or ALSA's lines would already be printed.
    QuietAlsa();
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "); running silent");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 2048) != 0) {
        Log::Warning(std::string("No audio device (") + Mix_GetError() + "); running silent");
        // No device object exists yet whose destructor could clean up, so what was started above
        // is undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Mix_AllocateChannels(ChannelCount);
    device->channelVoices.assign(ChannelCount, -1);
    return device;
}

// Playback is halted before the clips are freed, since the mixer reads from them while they play.
// Failed loads are cached as null, which both free calls accept.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [file, track] : music) {
        Mix_FreeMusic(track);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(const std::filesystem::path& clip, bool loop, float volume) {
    return loop ? PlayMusic(clip, volume) : PlayChunk(clip, volume);
}

void SdlAudioDevice::Pause(int voice) {
    // musicVoice is -1 while no music has a voice, so without the check for a negative number a
    // failed Play's -1 would match it.
    if (voice >= 0 && voice == musicVoice) {
        Mix_PauseMusic();
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::Resume(int voice) {
    if (voice >= 0 && voice == musicVoice) {
        Mix_ResumeMusic();
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioDevice::Stop(int voice) {
    if (voice >= 0 && voice == musicVoice) {
        Mix_HaltMusic();
        musicVoice = -1;
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoices[static_cast<std::size_t>(channel)] = -1;
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (voice >= 0 && voice == musicVoice) {
        Mix_VolumeMusic(MixerVolume(volume));
    } else if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

// A paused voice still counts as having sound, as SDL_mixer reports paused channels and music as
// playing.
bool SdlAudioDevice::HasSound(int voice) const {
    if (voice >= 0 && voice == musicVoice) {
        return Mix_PlayingMusic() != 0;
    }
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioDevice::PlayOneShot(const std::filesystem::path& clip, float volume) {
    PlayChunk(clip, volume);
}

int SdlAudioDevice::PlayMusic(const std::filesystem::path& clip, float volume) {
    Mix_Music* track = Music(clip);
    if (!track) {
        return -1;
    }
    // Set before the start, so the track does not begin at the volume of the one before.
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(track, -1) != 0) {
        Log::Error("Cannot play " + clip.string() + ": " + Mix_GetError());
        return -1;
    }
    musicVoice = nextVoice++;
    return musicVoice;
}

int SdlAudioDevice::PlayChunk(const std::filesystem::path& clip, float volume) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) {
        return -1;
    }
    // -1 asks for the first free channel; with all 16 busy the call fails and the clip is dropped
    // rather than cutting off another.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || channel >= ChannelCount) {
        Log::Warning("No free audio channel for " + clip.string());
        return -1;
    }
    // A channel keeps the volume of its previous clip, and which channel it is becomes known only
    // after the start.
    Mix_Volume(channel, MixerVolume(volume));
    const int voice = nextVoice++;
    channelVoices[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

Mix_Music* SdlAudioDevice::Music(const std::filesystem::path& clip) {
    if (auto found = music.find(clip.native()); found != music.end()) {
        return found->second;
    }
    Mix_Music* track = Mix_LoadMUS(clip.c_str());
    if (!track) {
        Log::Error("Cannot load audio clip " + clip.string() + ": " + Mix_GetError());
    }
    // A null track is stored too, so a broken file is neither read nor logged again.
    music.emplace(clip.native(), track);
    return track;
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::filesystem::path& clip) {
    if (auto found = chunks.find(clip.native()); found != chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(clip.c_str());
    if (!chunk) {
        Log::Error("Cannot load audio clip " + clip.string() + ": " + Mix_GetError());
    }
    chunks.emplace(clip.native(), chunk);
    return chunk;
}

// A finished voice keeps its channel until another takes it. If voice 7 played on channel 2 and
// voice 20 then starts there, 7 is no longer found, so a late Stop(7) cannot silence 20.
int SdlAudioDevice::ChannelOf(int voice) const {
    if (voice < 0) {
        return -1;
    }
    for (std::size_t channel = 0; channel < channelVoices.size(); ++channel) {
        if (channelVoices[channel] == voice) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

} // namespace engine
