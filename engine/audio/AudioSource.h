#pragma once
// A sound source on a game object: a clip played through the engine's mixer with its own volume, pitch, loop
// and routing. Positions move with the output device (on the silent device: with each frame's unscaled time),
// never with the game's time scale. Disabling the source or deactivating its object stops it.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace engine {

class AudioSource : public Behaviour {
public:
    /// A source with its own mixer voice (stopped, no clip).
    AudioSource();
    ~AudioSource() override;

    /// The clip played by Play (setting another stops the current one).
    std::shared_ptr<AudioClip> clip() const { return m_clip; }
    void clip(std::shared_ptr<AudioClip> c);

    /// Plays the clip from its start; nothing without a clip. On a disabled source: a log line, no sound.
    void Play();
    /// Stops the clip and the one-shots; the position goes back to 0.
    void Stop();
    /// Holds the clip and the one-shots at their position (isPlaying() turns false).
    void Pause();
    /// Goes on from where Pause held it.
    void UnPause();
    /// Plays `c` once over what plays, with this source's pitch, routing and `volumeScale` × volume.
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.f);

    /// The clip or a one-shot sounds (also while held by the listener pause; not while paused).
    bool isPlaying() const { return m_voice->isPlaying(); }
    /// Play position of the clip, in seconds and in sample frames of the clip; setting seeks.
    float time() const { return m_voice->time(); }
    void time(float seconds) { m_voice->time(seconds); }
    /// Play position in sample frames of the clip; setting seeks.
    int timeSamples() const { return m_voice->timeSamples(); }
    void timeSamples(int samples) { m_voice->timeSamples(samples); }

    /// Starts over at the end instead of stopping.
    bool loop() const { return m_voice->params().loop; }
    void loop(bool v) { setParam<&AudioVoiceParams::loop>(v); }
    /// Linear volume 0..1.
    float volume() const { return m_voice->params().volume; }
    void volume(float v) { setParam<&AudioVoiceParams::volume>(v); }
    /// Speed and pitch: 1 normal, 2 twice as fast (and half as long), negative backwards; -3..3.
    float pitch() const { return m_voice->params().pitch; }
    void pitch(float v) { setParam<&AudioVoiceParams::pitch>(v); }
    /// Silences the source; it still moves on.
    bool mute() const { return m_voice->params().mute; }
    void mute(bool v) { setParam<&AudioVoiceParams::mute>(v); }
    /// Keeps playing through AudioListener::pause (for interface sounds over a paused game).
    bool ignoreListenerPause() const { return m_voice->params().ignoreListenerPause; }
    void ignoreListenerPause(bool v) { setParam<&AudioVoiceParams::ignoreListenerPause>(v); }
    /// Ignores AudioListener::volume.
    bool ignoreListenerVolume() const { return m_voice->params().ignoreListenerVolume; }
    void ignoreListenerVolume(bool v) { setParam<&AudioVoiceParams::ignoreListenerVolume>(v); }
    /// The mixer group the output goes through (null: straight to the listener).
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const { return m_voice->params().group; }
    void outputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> g) {
        setParam<&AudioVoiceParams::group>(std::move(g));
    }
    /// Plays the clip each time the source becomes enabled (default true).
    bool playOnAwake() const { return m_playOnAwake; }
    void playOnAwake(bool v) { m_playOnAwake = v; }

    /// The mixer voice behind the source.
    AudioVoice& voice() const { return *m_voice; }

    /// Plays on enable when playOnAwake and a clip are set; disable and destroy stop.
    void OnEnable() override;
    /// Stops the clip.
    void OnDisable() override;
    /// Stops the clip.
    void OnDestroy() override;

private:
    template <auto Field, class V> void setParam(V v) {
        m_voice->Edit([&v](AudioVoiceParams& p) { p.*Field = std::move(v); });
    }

    std::shared_ptr<AudioVoice> m_voice;
    std::shared_ptr<AudioClip> m_clip;
    bool m_playOnAwake = true;
};

} // namespace engine
