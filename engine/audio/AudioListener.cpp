/*
 * Passes the listener's volume and pause straight to the engine's mixer, so the component keeps no
 * copy of either.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

float AudioListener::volume() {
    return AudioMixer::Instance().listenerVolume();
}
void AudioListener::volume(float v) {
    AudioMixer::Instance().listenerVolume(v);
}
bool AudioListener::pause() {
    return AudioMixer::Instance().listenerPause();
}
void AudioListener::pause(bool p) {
    AudioMixer::Instance().listenerPause(p);
}

} // namespace engine
