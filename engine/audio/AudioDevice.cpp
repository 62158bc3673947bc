#include "engine/audio/AudioDevice.h"

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

class SilentAudioDevice : public AudioDevice {
public:
    int Play(const std::filesystem::path&, bool, float) override { return nextVoice++; }
    void Pause(int) override {}
    void Resume(int) override {}
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool HasSound(int voice) const override { return voice >= 0; }
    void PlayOneShot(const std::filesystem::path&, float) override {}

private:
    int nextVoice = 0;
};

SilentAudioDevice silentDevice;
AudioDevice* installed = nullptr;

// The backend installs its device for its run; the next run starts silent, its voices counted afresh.
const StaticReset reset(StaticReset::Stage::State, [] {
    installed = nullptr;
    silentDevice = SilentAudioDevice();
});

} // namespace

AudioDevice& AudioDevice::Current() {
    return installed ? *installed : silentDevice;
}

void AudioDevice::Install(AudioDevice* device) {
    installed = device;
}

} // namespace engine
