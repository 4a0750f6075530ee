/*
 * Drives one engine audio source for a group. Play takes over a request's settings and callbacks
 * and runs either a single clip, whose end is found by a polling frame callback, or a sequence
 * coroutine; both endings lead to CompleteStream. Stop ends the sound without its completion
 * callbacks, frees the stream in its container and raises sound_number so old handles let go. Own
 * volume, pitch and mute are kept apart from the group's values and combined when written to the
 * source. Callbacks may start or stop sounds, so state is cleared before they run.
 */
#include "framework/audio/AudioStream.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioSequenceStream.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/audio/PlayingSound.h"
#include "framework/audio/WaitForEndAudio.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <cmath>

namespace KWB::Audio {

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b) {
    return engine::detail::EqualsNoCase(a, b);
}

// Moves the stream's own volume towards a target at a constant rate, one step a frame.
class SmoothChangeVolume : public engine::IEnumerator {
public:
    SmoothChangeVolume(std::weak_ptr<AudioStream> stream, float duration, float target)
        : m_stream(std::move(stream)), m_duration(duration), m_target(target) {}
    bool MoveNext() override {
        auto s = m_stream.lock();
        if (!s) return false;
        if (m_first) {
            m_first = false;
            // The rate comes from the volume at the first step: from 1 to 0 over 2 s it is 0.5 a
            // second, so a 0.1 s frame moves 0.05.
            m_rate = std::abs(s->volume_self - m_target) / m_duration;
        }
        if (s->volume_self == m_target) {
            s->OnFadeEnded();
            return false;
        }
        const bool unscaled = s->src && s->src->ignoreListenerPause();
        const float dt = unscaled ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
        const float step = dt * m_rate;
        const float v = s->volume_self;
        // The last step lands exactly on the target, which the equality test above relies on; the
        // fade then ends at the next step.
        s->SetVolume(std::abs(m_target - v) <= step ? m_target : v + (m_target > v ? step : -step));
        return true;
    }

    std::weak_ptr<AudioStream> m_stream;
    float m_duration, m_target, m_rate = 0;
    bool m_first = true;
};

std::vector<std::string> ClipNames(const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    std::vector<std::string> names;
    for (const auto& c : clips)
        names.push_back(c ? c->name() : std::string("null"));
    return names;
}

// Streams whose single clip is watched for its end, and whether the frame callback is registered.
// Weak entries let a stream die while listed.
struct WatchState {
    std::vector<std::weak_ptr<AudioStream>> list;
    bool hooked = false;
};
WatchState s_watches;
const bool s_watchReset = engine::StaticReset::Register([] { s_watches = WatchState{}; });
WatchState& Watches() {
    return s_watches;
}

} // namespace

std::shared_ptr<AudioStream> AudioStream::Create(engine::AudioSource* source,
                                                 AudioStreamContainer* container_) {
    auto s = std::make_shared<AudioStream>();
    s->src = source;
    s->container = container_;
    if (source) source->playOnAwake(false);
    if (container_) container_->BindStream(s);
    return s;
}

// A source that ignores the listener pause keeps its pitch when time slows or stops.
bool AudioStream::FollowsTimeScale() const {
    return container && container->handle_time_scale && src && !src->ignoreListenerPause();
}

namespace {
/// Calls `write` unless the value last written (known when `known`) is the same.
template <class T, class Write> void WriteIfChanged(bool known, T& last, const T& v, Write write) {
    if (known && last == v) return;
    last = v;
    write(v);
}
} // namespace

// The remembered values can stand in for the source only on a stream with a pool index that has
// read them once; otherwise the write goes through even when the value looks the same.
bool AudioStream::KnowsSource() const {
    return pool_index >= 0 && m_applied;
}

void AudioStream::ApplyLoop(bool v) {
    if (src) WriteIfChanged(KnowsSource(), m_loop, v, [this](bool x) { src->loop(x); });
}

void AudioStream::ApplyPitch(float v) {
    if (src) WriteIfChanged(KnowsSource(), m_pitch, v, [this](float x) { src->pitch(x); });
}

void AudioStream::ApplyMute(bool v) {
    if (src) WriteIfChanged(KnowsSource(), m_mute, v, [this](bool x) { src->mute(x); });
}

void AudioStream::ApplyIgnorePause(bool v) {
    if (src) WriteIfChanged(KnowsSource(), m_ignorePause, v, [this](bool x) { src->ignoreListenerPause(x); });
}

void AudioStream::ApplyMixerGroup(std::shared_ptr<engine::AudioMixerGroup> g) {
    if (src)
        WriteIfChanged(KnowsSource(), m_group, g, [this](const auto& x) { src->outputAudioMixerGroup(x); });
}

void AudioStream::LogClip(const std::string& msg, bool error) const {
    if (!error && !AudioControllerBase::debug()) return;
    const std::string line =
        "Audio: " + (src ? src->gameObject()->name() : std::string("source is missing")) + " [" +
        GetClipName() + "] " + msg;
    AudioControllerBase::LogMessage(line, error);
}

std::string AudioStream::GetClipName() const {
    if (!src) return {};
    auto c = src->clip();
    return c ? c->name() : std::string();
}

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly) {
    if (!src) {
        AudioControllerBase::LogMessage("Play is called on null AudioSource", true);
        return PlayingSound::Empty();
    }
    ++sound_number;
    OnComplete = std::move(handler.complete_action);
    handler.complete_action.clear();
    OnStop.Clear();
    engine::AudioSource* s = src.get();
    // The first play reads the source's present settings, so that later comparisons start from
    // real values and no needed write is skipped.
    if (!m_applied) {
        m_loop = s->loop();
        m_ignorePause = s->ignoreListenerPause();
        m_group = s->outputAudioMixerGroup();
        m_mute = s->mute();
        m_pitch = s->pitch();
        m_applied = true;
    }
    ApplyIgnorePause(handler.ignore_pause);
    ApplyMixerGroup(handler.mixer_group);
    SetPitch(handler.pitch);
    ApplyMute(container ? container->mute : false);
    playing = true;
    paused = false;
    mute_self = false;
    SetVolume(handler.volume);
    if (firstOnly) {
        ApplyLoop(handler.loop);
        s->clip(handler.audio_clips.front());
        s->Play(); // from the start
        if (!handler.loop) StartSoundStopMonitor();
        LogClip("Play");
    } else {
        // A looping source would repeat the current clip instead of letting the sequence move on.
        ApplyLoop(false);
        s->Stop();
        auto self = shared_from_this();
        sequence_playing = std::make_shared<AudioSequenceStream>(self, handler);
        LogClip("Playing sequence " + Utils::ConvertToString(ClipNames(handler.audio_clips)));
        // The local pointer keeps the sequence alive and gives the routine handle a place even if
        // the first step completes the stream, which resets sequence_playing.
        auto seq = sequence_playing;
        seq->routine = CoroutineHandler::Start(std::static_pointer_cast<engine::IEnumerator>(seq), false);
        if (!playing) return PlayingSound::Empty(); // completed inside its first step
    }
    return PlayingSound(shared_from_this());
}

// volume_self stays free of the group's factor, so the product can be formed again when the group
// changes: 0.8 in a group at 0.5 reaches the source as 0.4.
void AudioStream::SetVolume(float v) {
    volume_self = v;
    if (src) src->volume((container ? container->VolumeMultiplierForStreams() : 1.f) * v);
}

// The group's mute wins: clearing the stream's own mute leaves the source silent while the group
// is muted.
void AudioStream::SetMute(bool m) {
    mute_self = m;
    ApplyMute(m || (container && container->mute));
}

// pitch_self keeps the requested pitch; only the source gets the time scale, so 1.2 at a scale of
// 0.5 plays at 0.6.
void AudioStream::SetPitch(float p) {
    pitch_self = p;
    if (!src) return;
    ApplyPitch(FollowsTimeScale() ? p * engine::Time::timeScale() : p);
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<engine::AudioMixerGroup> group) {
    ApplyMixerGroup(std::move(group));
}

// On a sequence this sets the passes still to play, counting the current one. On a single clip 0
// or 1 ends looping and starts the end watch, and a negative count loops and drops the watch.
void AudioStream::SetLoops(int repetitions) {
    if (sequence_playing) {
        ApplyLoop(false);
        sequence_playing->repeats = repetitions;
        return;
    }
    if (repetitions >= 0) {
        ApplyLoop(false);
        if (repetitions >= 2) {
            LogClip(
                "Set repetitions not supported for started single play. Try set number of repetitions before "
                "Start playback.",
                true);
            return;
        }
        StartSoundStopMonitor();
        return;
    }
    ApplyLoop(true);
    KillSoundStopMonitor();
}

// Falls back to 0.1 s when nothing is playing or the source or clip is missing; a sequence past
// its estimated length gives 0.
float AudioStream::GetTimeLeft() const {
    if (!playing) return 0.1f;
    if (sequence_playing) return std::max(0.f, sequence_playing->length - sequence_playing->Elapsed());
    if (!src) return 0.1f;
    auto c = src->clip();
    if (!c) return 0.1f;
    return c->length() / pitch_self - src->time();
}

float AudioStream::GetLength() const {
    if (sequence_playing) return sequence_playing->length;
    if (!src || !src->clip()) return 0;
    return src->clip()->length() / std::abs(pitch_self);
}

bool AudioStream::IsPlayingClip(const std::string& clip_name, bool searchInWholeSequence) const {
    if (!playing) return false;
    if (sequence_playing && searchInWholeSequence) {
        for (const auto& c : sequence_playing->clips)
            if (c && EqualsNoCase(c->name(), clip_name)) return true;
        return false;
    }
    if (!src) return false;
    auto c = src->clip();
    return c && EqualsNoCase(c->name(), clip_name);
}

bool AudioStream::IsAttachedTo(const engine::GameObject* holder) const {
    return holder && src && src->gameObject() == holder;
}

void AudioStream::StartSoundStopMonitor() {
    if (sound_stop_monitor) return;
    sound_stop_monitor = true;
    WatchState& w = Watches();
    if (!w.hooked) {
        w.hooked = true;
        engine::Engine::AddFrameCallback(engine::FrameStage::Tweens, &AudioStream::PollEndWatches);
    }
    // A stream stopped and replayed before the next pass is still listed, so the flag avoids a
    // second entry.
    if (!m_inWatchList) {
        m_inWatchList = true;
        w.list.push_back(weak_from_this());
    }
}

void AudioStream::KillSoundStopMonitor() {
    sound_stop_monitor = false; // dropped from the list at the next pass
}

// The flag is cleared first because a completion callback may play on this stream again and set a
// new watch, which must survive.
void AudioStream::OnMonitorEnded() {
    sound_stop_monitor = false;
    CompleteStream();
}

void AudioStream::PollEndWatches() {
    WatchState& w = Watches();
    // Streams watched during the pass wait for the next one.
    const std::size_t n = w.list.size();
    // Goes by index because a completion callback can add to the list and move its storage.
    for (std::size_t i = 0; i < n; ++i) {
        auto s = w.list[i].lock();
        if (!s || !s->sound_stop_monitor) continue;
        if (!WaitForEndAudio::KeepWaiting(*s)) s->OnMonitorEnded();
    }
    std::erase_if(w.list, [](const std::weak_ptr<AudioStream>& weak) {
        auto s = weak.lock();
        if (s && s->sound_stop_monitor) return false;
        if (s) s->m_inWatchList = false;
        return true;
    });
}

void AudioStream::OnFadeEnded() {
    smooth_volume_change_action = {};
    // Taken out before the call, since the callback may stop the stream or begin another fade with
    // its own callback.
    Action cb = std::exchange(m_fadeCallback, Action());
    if (cb) cb();
}

// Starts a fade, or sets the volume and calls back at once when the duration is not positive. A
// running fade is replaced and its callback is dropped uncalled.
void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
    if (smooth_volume_change_action) {
        CoroutineHandler::Stop(std::exchange(smooth_volume_change_action, engine::Coroutine{}));
        m_fadeCallback = Action();
    }
    if (duration > 0) {
        m_fadeCallback = std::move(callback);
        auto fade =
            std::make_shared<SmoothChangeVolume>(weak_from_this(), duration, std::clamp(target, 0.f, 1.f));
        auto handle = CoroutineHandler::Start(std::static_pointer_cast<engine::IEnumerator>(fade), false);
        // A fade that ended inside its first step has already forgotten itself.
        if (m_fadeCallback || volume_self != std::clamp(target, 0.f, 1.f))
            smooth_volume_change_action = handle;
        return;
    }
    SetVolume(target);
    if (callback) callback();
}

void AudioStream::Stop(float fade_duration) {
    if (!src) {
        Stop();
        return;
    }
    // The fade of a sound that ends by itself is fitted into what remains: a 3 s fade with 1 s
    // left is cut to 1 s.
    if (!src->loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
    std::weak_ptr<AudioStream> weak = weak_from_this();
    SetSmoothVolume(fade_duration, 0, Action([weak] {
                        if (auto s = weak.lock()) s->Stop();
                    }));
}

void AudioStream::Stop() {
    if (!playing) return;
    auto keep = shared_from_this(); // the group may hold the last reference
    if (smooth_volume_change_action) CoroutineHandler::Stop(std::exchange(smooth_volume_change_action, {}));
    m_fadeCallback = Action();
    if (sequence_playing) {
        if (sequence_playing->routine) CoroutineHandler::Stop(std::exchange(sequence_playing->routine, {}));
        sequence_playing.reset();
    }
    // A stream whose source is not on the group's own object is unbound from the container when
    // its sound ends.
    if (container && !IsAttachedTo(container->src_parent.get())) container->UnbindStream(this);
    KillSoundStopMonitor();
    playing = false;
    paused = false;
    ++sound_number; // every handle of this sound lets go
    if (container) container->StreamFreed(*this);
    if (src) {
        LogClip("Stopped");
        src->Stop();
        src->clip(nullptr);
    } else {
        LogClip("Stop is called on null AudioSource");
    }
    // Stopping is not completing: these callbacks are dropped, and the OnStop listeners run last,
    // when the stream is already free.
    OnComplete.clear();
    OnStop.InvokeAndClear();
}

void AudioStream::Pause(bool pause) {
    if (!src) {
        LogClip("Pause is called on null AudioSource", true);
        return;
    }
    if (!playing) {
        LogClip("Pause is called on non-playing AudioStream", true);
        return;
    }
    if (paused == pause) return;
    paused = pause;
    if (pause)
        src->Pause();
    else
        src->UnPause();
}

void AudioStream::CompleteStream() {
    if (!playing) return;
    auto keep = shared_from_this();
    // Moved out first because Stop clears OnComplete; they run after it, so a callback can play on
    // this stream again.
    std::vector<Action> callbacks = std::move(OnComplete);
    OnComplete.clear();
    LogClip("Completed");
    Stop();
    for (auto& cb : callbacks) {
        // An exception is logged and the remaining callbacks still run.
        try {
            cb();
        } catch (const std::exception& e) {
            Utils::LogException(e, "Audio On Complete");
        } catch (...) {
            Utils::LogException(std::current_exception(), "Audio On Complete");
        }
    }
}

} // namespace KWB::Audio
