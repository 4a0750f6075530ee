/*
 * Hands a source's commands to the mixer voice created with it, which keeps the playing state.
 * Play and PlayOneShot need an active, enabled source; disabling or destroying it stops the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() : m_voice(AudioMixer::Instance().CreateVoice()) {}

AudioSource::~AudioSource() {
    m_voice->Stop();
    // The mixer shares ownership of the voice, so dropping m_voice alone would leave it in the
    // mix.
    m_voice->Release();
}

void AudioSource::clip(std::shared_ptr<AudioClip> c) {
    m_clip = std::move(c);
    m_voice->clip(m_clip);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source (" + name() + ")");
        return;
    }
    m_voice->Play();
}

void AudioSource::Stop() {
    m_voice->Stop();
}
void AudioSource::Pause() {
    m_voice->Pause();
}
void AudioSource::UnPause() {
    m_voice->UnPause();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source (" + name() + ")");
        return;
    }
    m_voice->PlayOneShot(std::move(c), volumeScale);
}

void AudioSource::OnEnable() {
    // Goes straight to the voice, past the enabled check and warning in Play.
    if (m_playOnAwake && m_clip) m_voice->Play();
}

void AudioSource::OnDisable() {
    m_voice->Stop();
}

void AudioSource::OnDestroy() {
    m_voice->Stop();
}

} // namespace engine
