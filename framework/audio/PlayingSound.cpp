/*
 * Guards access to a reusable stream: each call first checks through live() that the stream still
 * plays the sound this handle was made for. Setters then forward to the stream and return the
 * handle for chaining, while calls on an ended sound do nothing or give neutral values. Listeners
 * added too late are queued for the next frame instead of being dropped. Copies of a handle refer
 * to the same sound.
 */
#include "framework/audio/PlayingSound.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioSequenceStream.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <functional>

namespace KWB::Audio {

namespace {
// Waits while the handle has a stream, then while sounds may not start.
class SoundWait : public engine::IEnumerator {
public:
    // Holds its own copy of the handle, so disposing the caller's handle does not cut the wait
    // short.
    explicit SoundWait(PlayingSound s) : m_sound(std::move(s)) {}
    bool MoveNext() override { return m_sound.stream() != nullptr || !AudioControllerBase::IsValidPlay(); }

private:
    PlayingSound m_sound;
};
} // namespace

PlayingSound::PlayingSound() = default;

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) {
    // A stream that is not playing leaves the handle empty and with warnings off, so later calls
    // on it stay silent.
    if (!stream || !stream->playing) return;
    m_stream = stream;
    m_sound = stream->sound_number;
    m_allowWarnings = true;
}

// A handle made for sound 7 gives null once the stream moves on to sound 8, although m_stream
// still points to the same object.
AudioStream* PlayingSound::live() const {
    AudioStream* s = m_stream.get();
    return s && s->playing && s->sound_number == m_sound ? s : nullptr;
}

PlayingSound PlayingSound::Empty() {
    return PlayingSound();
}

std::shared_ptr<AudioStream> PlayingSound::stream() const {
    return live() ? m_stream : nullptr;
}

bool PlayingSound::CheckAllow() const {
    if (live()) return true;
    if (m_allowWarnings)
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    return false;
}

bool PlayingSound::IsPlaying() const {
    return live() != nullptr;
}
bool PlayingSound::IsSequence() const {
    AudioStream* s = live();
    return s && s->IsSequence();
}
std::shared_ptr<engine::AudioClip> PlayingSound::Clip() const {
    AudioStream* s = live();
    return s && s->src ? s->src->clip() : nullptr;
}
float PlayingSound::Length() const {
    AudioStream* s = live();
    return s ? s->GetLength() : 0.1f;
}
// 0.1 rather than 0 is returned for an ended sound, so a delay built from the handle is still a
// short positive one.
float PlayingSound::TimeLeft() const {
    return CheckAllow() ? m_stream->GetTimeLeft() : 0.1f;
}
int PlayingSound::Loops() const {
    if (!CheckAllow()) return 0;
    AudioStream* s = m_stream.get();
    // A sequence reports its own repeat count; a single clip gives -1 when looping and 0 when not.
    if (s->sequence_playing) return s->sequence_playing->repeats;
    return s->src && s->src->loop() ? -1 : 0;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
    // A negative volume means full volume, not silence.
    if (CheckAllow()) m_stream->SetVolume(volume < 0 ? 1.f : volume);
    return *this;
}
const PlayingSound& PlayingSound::Pitch(float pitch) const {
    if (CheckAllow()) m_stream->SetPitch(pitch);
    return *this;
}
const PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) const {
    if (CheckAllow()) m_stream->SetOutputMixerGroup(std::move(mixer_group));
    return *this;
}
const PlayingSound& PlayingSound::Mute(bool mute) const {
    if (CheckAllow()) m_stream->SetMute(mute);
    return *this;
}
const PlayingSound& PlayingSound::Loop(bool loop) const {
    return Loops(loop ? -1 : 0);
}
const PlayingSound& PlayingSound::Loops(int repetitions) const {
    if (CheckAllow()) m_stream->SetLoops(repetitions);
    return *this;
}
const PlayingSound& PlayingSound::Pause(bool paused) const {
    if (CheckAllow()) m_stream->Pause(paused);
    return *this;
}

const PlayingSound& PlayingSound::OnComplete(Action complete_action) const {
    if (CheckAllow()) {
        AudioStream* s = m_stream.get();
        // The warning is given in the editor only, and the listener is added regardless.
        if (Utils::isEditor() && Loops() < 0 && complete_action)
            AudioControllerBase::LogMessage(AudioStream::wrongOnCompleteSubscribe, true);
        if (complete_action) s->OnComplete.push_back(std::move(complete_action));
    } else if (complete_action) {
        // An empty handle comes here too, so code waiting for completion goes on even if no sound
        // was started.
        NextFrameCall::Add(std::move(complete_action));
    }
    return *this;
}

const PlayingSound& PlayingSound::OnStop(Action stop_action) const {
    if (!stop_action) return *this;
    if (CheckAllow())
        m_stream->OnStop += std::move(stop_action);
    else
        NextFrameCall::Add(std::move(stop_action));
    return *this;
}

const PlayingSound& PlayingSound::Stop() const {
    // Uses live() instead of CheckAllow(), so stopping an ended sound logs nothing.
    if (AudioStream* s = live()) s->Stop();
    return *this;
}
const PlayingSound& PlayingSound::Stop(float fade_duration) const {
    if (AudioStream* s = live()) s->Stop(fade_duration);
    return *this;
}

// Drops only this handle's reference; the sound plays on.
void PlayingSound::Dispose() {
    m_stream.reset();
}

std::shared_ptr<engine::IEnumerator> PlayingSound::Wait() const {
    return std::make_shared<SoundWait>(*this);
}

bool PlayingSound::operator==(const PlayingSound& o) const {
    // Handles whose sounds have ended equal each other and the empty handle, since both sides are
    // null. Equality and hash therefore change when a sound ends, which makes a handle unsuitable
    // as a lasting key.
    return live() == o.live();
}

std::size_t PlayingSound::GetHashCode() const {
    return std::hash<const void*>()(live());
}

} // namespace KWB::Audio
