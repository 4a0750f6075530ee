/*
 * Hands the frame's time straight to the mixer; nothing is rendered here.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void SilentAudioDevice::Frame(AudioMixer& mixer, double unscaledDelta) {
    mixer.Advance(unscaledDelta);
}

} // namespace engine
