#pragma once
// The device of the headless build: no output; every playing source advances by the frame's unscaled time.
#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    /// Advances the mixer by `unscaledDelta` seconds.
    void Frame(AudioMixer& mixer, double unscaledDelta) override;
    int sampleRate() const override { return 48000; }
    int channels() const override { return 2; }
    const char* name() const override { return "silent"; }
};

} // namespace engine
