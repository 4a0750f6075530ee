/*
 * Opens an SDL output and lets its callback, which SDL runs on its own audio thread, ask the mixer
 * for float samples. Open stores the rate and channel count before it starts playback, so the
 * callback reads settled values. The mixer is held by reference and must outlive the device.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(AudioMixer& mixer, int frequency, int bufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio output: ") + SDL_GetError());
        return nullptr;
    }
    auto dev = std::shared_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{};
    want.freq = frequency > 0 ? frequency : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames > 0 && bufferFrames <= 8192 ? bufferFrames : 1024);
    want.callback = &SdlAudioDevice::Callback;
    // A raw pointer that does not keep the device alive; the destructor closes the output before
    // the members go.
    want.userdata = dev.get();
    SDL_AudioSpec have{};
    // The format stays float (SDL converts); rate and channel count follow the card.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(
        nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        Log::Warning(std::string("No audio output: ") + SDL_GetError());
        // m_id is still 0 here, so the destructor will not give back the audio subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    dev->m_id = id;
    dev->m_rate = have.freq;
    dev->m_channels = have.channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    dev->m_name = std::string("sdl:") + (driver ? driver : "?");
    // SDL opens devices paused; no callback comes before this call.
    SDL_PauseAudioDevice(id, 0);
    return dev;
}

bool SdlAudioDevice::InstallDefault() {
    auto dev = Open(AudioMixer::Instance());
    if (!dev) return false;
    AudioMixer::Instance().SetDevice(dev);
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_id != 0) {
        SDL_CloseAudioDevice(m_id); // waits for a running callback
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int len) {
    auto* dev = static_cast<SdlAudioDevice*>(self);
    // Stereo floats take 8 bytes a frame, so 8192 bytes ask for 1024 frames.
    const int frameBytes = static_cast<int>(sizeof(float)) * dev->m_channels;
    if (frameBytes <= 0) {
        SDL_memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    dev->m_mixer.Mix(reinterpret_cast<float*>(stream), len / frameBytes, dev->m_channels, dev->m_rate);
}

} // namespace engine
