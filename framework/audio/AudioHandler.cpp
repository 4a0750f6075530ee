/*
 * Collects the settings of a sound request and turns them into a playing sound. Before the start
 * the setters write fields; afterwards those a running sound can take go to its handle and the
 * others are refused. Start picks the group's container, may join a sound of the same name already
 * playing, and otherwise passes the whole request to a stream, as a single clip or a sequence.
 * Requests move but do not copy, and one dropped unstarted is logged in development runs.
 */
#include "framework/audio/AudioHandler.h"

#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioStream.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <cmath>

namespace KWB::Audio {

AudioHandler::AudioHandler() = default;

AudioHandler::AudioHandler(Clips clips) : audio_clips(std::move(clips)) {
    // Development runs keep what was asked for, for the warning about a request never started.
    if (!Utils::isEditor()) return;
    start_call_stack = "Requested clips:";
    for (const auto& c : audio_clips)
        start_call_stack += " [" + (c ? c->name() : std::string("null")) + "]";
}

AudioHandler::AudioHandler(AudioHandler&& o) noexcept {
    moveFrom(o);
}

AudioHandler& AudioHandler::operator=(AudioHandler&& o) noexcept {
    if (this != &o) {
        // The request about to be overwritten is lost here, so it gets the same check as in the
        // destructor.
        warnIfDropped();
        moveFrom(o);
    }
    return *this;
}

AudioHandler::~AudioHandler() {
    warnIfDropped();
}

void AudioHandler::moveFrom(AudioHandler& o) noexcept {
    audio_clips = std::move(o.audio_clips);
    stream_group_id = o.stream_group_id;
    volume = o.volume;
    pitch = o.pitch;
    loop = o.loop;
    repeats = o.repeats;
    intervals = std::move(o.intervals);
    duplicates_allowed = o.duplicates_allowed;
    ignore_pause = o.ignore_pause;
    mixer_group = std::move(o.mixer_group);
    complete_action = std::move(o.complete_action);
    playingSound = std::move(o.playingSound);
    start_call_stack = std::move(o.start_call_stack);
    m_started = o.m_started;
    m_live = o.m_live;
    // The emptied source no longer counts as a request, so its destructor stays silent and only
    // the new owner can warn.
    o.m_live = false;
}

void AudioHandler::warnIfDropped() const {
    // Development runs only: the creation left a note in start_call_stack.
    if (m_live && !m_started && !start_call_stack.empty() && !audio_clips.empty())
        AudioControllerBase::LogMessage(
            "Sound won't be played because you did not call Start()\n" + start_call_stack, true);
}

bool AudioHandler::refuseAfterStart(const char* name) const {
    if (!m_started) return false;
    AudioControllerBase::LogMessage(std::string("Can't be changed ") + name + " after start", true);
    return true;
}

AudioHandler& AudioHandler::Group(int index) {
    if (!refuseAfterStart("Group")) stream_group_id = index;
    return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> intervals_) {
    if (!refuseAfterStart("Intervals")) intervals = std::move(intervals_);
    return *this;
}

// Adds pauses position by position over the length both lists share, or takes the whole list when
// none are set: {1, 2} plus {0.5, 0.5} gives {1.5, 2.5}.
AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& add) {
    if (add.empty() || refuseAfterStart("Intervals")) return *this;
    if (!intervals.empty()) {
        const std::size_t n = std::min(intervals.size(), add.size());
        for (std::size_t i = 0; i < n; ++i)
            intervals[i] += add[i];
    } else {
        intervals = add;
    }
    return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool v) {
    if (!refuseAfterStart("AllowDuplicate")) duplicates_allowed = v;
    return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool v) {
    if (!refuseAfterStart("Ignore Pause")) ignore_pause = v;
    return *this;
}

AudioHandler& AudioHandler::Volume(float v) {
    v = v < 0 ? 1.f : v;
    if (m_started)
        playingSound.Volume(v);
    else
        volume = v;
    return *this;
}

AudioHandler& AudioHandler::Loop(bool v) {
    if (m_started) {
        playingSound.Loop(v);
        return *this;
    }
    loop = v;
    // A sequence reads repeats and a single clip reads loop, so both are set: -1 repeats without
    // end, 0 plays one pass.
    repeats = v ? -1 : 0;
    return *this;
}

AudioHandler& AudioHandler::Pitch(float p) {
    if (m_started)
        playingSound.Pitch(p);
    else
        pitch = p;
    return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<engine::AudioMixerGroup> g) {
    if (m_started)
        playingSound.MixerGroup(std::move(g));
    else
        mixer_group = std::move(g);
    return *this;
}

AudioHandler& AudioHandler::OnComplete(Action action) {
    if (!action) return *this;
    if (m_started)
        playingSound.OnComplete(std::move(action));
    else
        complete_action.push_back(std::move(action));
    return *this;
}

bool AudioHandler::isSoundStarted() const {
    return m_started && playingSound.IsPlaying();
}

PlayingSound AudioHandler::Start() {
    return Start(nullptr);
}

PlayingSound AudioHandler::Start(engine::AudioSource* source) {
    start_call_stack.clear();
    m_started = true;
    if (audio_clips.empty()) {
        // With nothing to play the request counts as complete, but its callbacks go through
        // NextFrameCall instead of running inside Start, before the caller has its handle.
        for (auto& a : complete_action)
            NextFrameCall::Add(a);
        complete_action.clear();
        return playingSound = PlayingSound::Empty();
    }
    if (!AudioControllerBase::IsValidPlay()) return playingSound = PlayingSound::Empty();
    AudioStreamContainer* container = AudioControllerBase::GetGroup(stream_group_id);
    if (!container) return playingSound = PlayingSound::Empty();
    const auto& first = audio_clips.front();
    // Only the first clip's name is looked up. A match is reused: it gains the callbacks and takes
    // the new volume, pitch, mixer group and looping, and no second stream starts.
    if (!duplicates_allowed && first) {
        PlayingSound existing = container->GetPlaying(first->name());
        if (existing.stream()) {
            for (auto& a : complete_action)
                existing.OnComplete(a);
            complete_action.clear();
            existing.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
            if (existing.IsSequence())
                existing.Loops(repeats);
            else
                existing.Loop(loop);
            return playingSound = existing;
        }
    }
    container->OnPrepareNewSound();
    std::shared_ptr<AudioStream> stream =
        source ? AudioStream::Create(source, container) : container->GetEmpty();
    // One clip with repeats of 3 or with a list of pauses needs a sequence; one looped clip
    // without pauses has repeats of -1 and uses the source's own loop.
    const bool sequence = audio_clips.size() > 1 || repeats > 1 || !intervals.empty();
    playingSound = stream->Play(*this, !sequence);
    complete_action.clear();
    return playingSound;
}

float AudioHandler::CalculateFullLength() const {
    float total = 0.1f;
    float pending = 0;
    const float delta = engine::Time::deltaTime();
    for (std::size_t i = 0; i < audio_clips.size(); ++i) {
        if (i < intervals.size()) pending += intervals[i];
        if (const auto& c = audio_clips[i]) {
            total += pending + c->length() / std::abs(pitch) + delta;
            pending = 0;
        }
    }
    // The pause after the last clip.
    if (intervals.size() > audio_clips.size()) pending += intervals[audio_clips.size()];
    return total + pending;
}

} // namespace KWB::Audio
