#pragma once
// The sound card through SDL: its callback pulls our mixer's output in the device's rate and channel count
// (float samples; SDL converts when the card wants another sample format).
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the default output (SDL_AUDIODRIVER picks the driver) feeding from `mixer` and starts it;
    /// null and one log line when there is no usable device.
    static std::shared_ptr<SdlAudioDevice> Open(AudioMixer& mixer, int frequency = 48000,
                                                int bufferFrames = 1024);
    /// Opens the device and installs it in the engine's mixer; false (the silent device stays) when it
    /// cannot.
    static bool InstallDefault();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    /// Nothing per frame: the callback moves the sources on as it plays them.
    void Frame(AudioMixer&, double) override {}
    int sampleRate() const override { return m_rate; }
    int channels() const override { return m_channels; }
    const char* name() const override { return m_name.c_str(); }

private:
    explicit SdlAudioDevice(AudioMixer& mixer) : m_mixer(mixer) {}
    static void Callback(void* self, unsigned char* stream, int len);

    AudioMixer& m_mixer;
    unsigned m_id = 0;
    int m_rate = 0;
    int m_channels = 0;
    std::string m_name;
};

} // namespace engine
