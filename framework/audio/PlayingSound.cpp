#include "framework/audio/PlayingSound.h"

#include "engine/core/Log.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioSequenceStream.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <functional>

namespace KWB::Audio {

struct PlayingSound::Link {
    std::shared_ptr<AudioStream> stream;
    bool allowWarnings = false;
    SafeEvent<void()>::Handler release; ///< on the stream's stop listeners
};

namespace {
// Waits while the handle has a stream, then while sounds may not start.
class SoundWait : public engine::IEnumerator {
public:
    explicit SoundWait(PlayingSound s) : m_sound(std::move(s)) {}
    bool MoveNext() override { return m_sound.stream() != nullptr || !AudioControllerBase::IsValidPlay(); }

private:
    PlayingSound m_sound;
};

const std::shared_ptr<PlayingSound::Link>& EmptyLink() {
    static const auto empty = std::make_shared<PlayingSound::Link>();
    return empty;
}
} // namespace

PlayingSound::PlayingSound() : m_link(EmptyLink()) {}

PlayingSound::PlayingSound(const std::shared_ptr<AudioStream>& stream) : m_link(EmptyLink()) {
    if (!stream || !stream->playing) return;
    auto link = std::make_shared<Link>();
    link->stream = stream;
    link->allowWarnings = true;
    std::weak_ptr<Link> weak = link;
    link->release = SafeEvent<void()>::Handler([weak] {
        if (auto l = weak.lock()) l->stream.reset();
    });
    stream->OnStop += link->release;
    m_link = std::move(link);
}

PlayingSound PlayingSound::Empty() {
    return PlayingSound(EmptyLink());
}

std::shared_ptr<AudioStream> PlayingSound::stream() const {
    return m_link->stream;
}

bool PlayingSound::CheckAllow() const {
    if (m_link->stream) return true;
    if (m_link->allowWarnings)
        AudioControllerBase::LogMessage("Can not access the stream because it is already completed!");
    return false;
}

bool PlayingSound::IsPlaying() const {
    return m_link->stream && m_link->stream->playing;
}
bool PlayingSound::IsSequence() const {
    return m_link->stream && m_link->stream->IsSequence();
}
std::shared_ptr<engine::AudioClip> PlayingSound::Clip() const {
    auto& s = m_link->stream;
    return s && s->src ? s->src->clip() : nullptr;
}
float PlayingSound::Length() const {
    return m_link->stream ? m_link->stream->GetLength() : 0.1f;
}
float PlayingSound::TimeLeft() const {
    return CheckAllow() ? m_link->stream->GetTimeLeft() : 0.1f;
}
int PlayingSound::Loops() const {
    if (!CheckAllow()) return 0;
    auto& s = m_link->stream;
    if (s->sequence_playing) return s->sequence_playing->repeats;
    return s->src && s->src->loop() ? -1 : 0;
}

const PlayingSound& PlayingSound::Volume(float volume) const {
    if (CheckAllow()) m_link->stream->SetVolume(volume < 0 ? 1.f : volume);
    return *this;
}
const PlayingSound& PlayingSound::Pitch(float pitch) const {
    if (CheckAllow()) m_link->stream->SetPitch(pitch);
    return *this;
}
const PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> mixer_group) const {
    if (CheckAllow()) m_link->stream->SetOutputMixerGroup(std::move(mixer_group));
    return *this;
}
const PlayingSound& PlayingSound::Mute(bool mute) const {
    if (CheckAllow()) m_link->stream->SetMute(mute);
    return *this;
}
const PlayingSound& PlayingSound::Loop(bool loop) const {
    return Loops(loop ? -1 : 0);
}
const PlayingSound& PlayingSound::Loops(int repetitions) const {
    if (CheckAllow()) m_link->stream->SetLoops(repetitions);
    return *this;
}
const PlayingSound& PlayingSound::Pause(bool paused) const {
    if (CheckAllow()) m_link->stream->Pause(paused);
    return *this;
}

const PlayingSound& PlayingSound::OnComplete(Action complete_action) const {
    if (CheckAllow()) {
        auto& s = m_link->stream;
        if (Utils::isEditor() && Loops() < 0 && complete_action)
            AudioControllerBase::LogMessage(AudioStream::wrongOnCompleteSubscribe, true);
        if (complete_action) s->OnComplete.push_back(std::move(complete_action));
    } else if (complete_action) {
        NextFrameCall::Add(std::move(complete_action));
    }
    return *this;
}

const PlayingSound& PlayingSound::OnStop(Action stop_action) const {
    if (!stop_action) return *this;
    if (CheckAllow())
        m_link->stream->OnStop += std::move(stop_action);
    else
        NextFrameCall::Add(std::move(stop_action));
    return *this;
}

const PlayingSound& PlayingSound::Stop() const {
    if (auto s = m_link->stream) s->Stop();
    return *this;
}
const PlayingSound& PlayingSound::Stop(float fade_duration) const {
    if (auto s = m_link->stream) s->Stop(fade_duration);
    return *this;
}

void PlayingSound::Dispose() const {
    if (m_link->stream) {
        m_link->stream->OnStop -= m_link->release;
        m_link->stream.reset();
    }
}

std::shared_ptr<engine::IEnumerator> PlayingSound::Wait() const {
    return std::make_shared<SoundWait>(*this);
}

bool PlayingSound::operator==(const PlayingSound& o) const {
    return m_link->stream == o.m_link->stream;
}

std::size_t PlayingSound::GetHashCode() const {
    return std::hash<const void*>()(m_link->stream.get());
}

} // namespace KWB::Audio
