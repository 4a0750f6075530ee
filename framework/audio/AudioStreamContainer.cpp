/*
 * Hands out streams for new sounds, applies group volume, mute and time scaling to the listed
 * streams, and finds or stops sounds by clip name. The elements list also takes callers' own
 * sources, while m_pool covers just the streams made on the holder object. OnPrepareNewSound runs
 * before GetEmpty takes a stream, and StreamFreed has to be called when a pooled stream stops, or
 * later searches pass over it. Counter events let outside handlers take part in stop and playing
 * queries by changing the count.
 */
#include "framework/audio/AudioStreamContainer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/AudioStream.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/Utils.h"

#include <algorithm>
#include <sstream>

namespace KWB::Audio {

// The group name is part of both preference keys, so renaming a group loses its saved state: a
// group named FX reads kwbgroupvolumeFX. With nothing saved it starts at volume 1 and unmuted.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings) {
    solo_playing = group_settings.isSoloGroup;
    volume = engine::PlayerPrefs::GetFloat(settings_volume_pref + stream_type_name, 1);
    mute = engine::PlayerPrefs::GetInt(settings_muted_pref + stream_type_name, 0) == 1;
    engine::GameObject* holder = engine::GameObject::Create("[" + stream_type_name + "] AudioSources");
    engine::Object::DontDestroyOnLoad(holder);
    src_parent = holder;
}

// The count goes by reference, so callers see whatever the handlers added. Exceptions are logged
// and swallowed here, so a failing handler cannot break the stop or query that raised the event;
// changes made to the count before the throw remain.
void AudioStreamContainer::RaiseCounter(CounterCallback& callback, const std::string& name, int& count) {
    if (callback.empty()) return;
    try {
        callback.Raise(name, count);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Audio group " + stream_type_name);
    } catch (...) {
        Utils::LogException(std::current_exception(), "Audio group " + stream_type_name);
    }
}

// Each source gets multiplier * group volume * its own volume: 0.5 * 0.8 * 0.5 gives 0.2. The
// value is not clamped here.
void AudioStreamContainer::SetVolume(float volume_, bool save_prefs) {
    if (save_prefs) {
        engine::PlayerPrefs::SetFloat(settings_volume_pref + stream_type_name, volume_);
        NextFrameCall::SavePrefs();
    }
    for (auto& s : elements)
        if (s->src) s->src->volume(group_settings.volume_multiplier * volume_ * s->volume_self);
    if (!OnGroupVolumeChanged.empty()) {
        try {
            OnGroupVolumeChanged.Raise(group_settings.volume_multiplier * volume_);
        } catch (const std::exception& e) {
            Utils::LogException(e, "Audio group " + stream_type_name);
        } catch (...) {
            Utils::LogException(std::current_exception(), "Audio group " + stream_type_name);
        }
    }
    // Stored last, so a listener that reads Volume() during the event still gets the previous
    // level and should use the value it was passed.
    volume = volume_;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
    mute = param;
    if (save_prefs) {
        engine::PlayerPrefs::SetInt(settings_muted_pref + stream_type_name, param ? 1 : 0);
        NextFrameCall::SavePrefs();
    }
    // Streams muted on their own are skipped, so unmuting the group does not make them audible.
    for (auto& s : elements)
        if (!s->mute_self) s->ApplyMute(param);
    if (groupMuted) groupMuted.Invoke(param);
}

void AudioStreamContainer::HandleTimeScale(bool v) {
    handle_time_scale = v;
    // Setting each stream's own pitch again makes it recompute the source pitch under the new
    // flag.
    for (auto& s : elements)
        if (s->src) s->SetPitch(s->pitch_self);
}

// Returns the number of matching streams, plus or minus what OnStopSound handlers change. An empty
// name matches nothing and raises no event.
int AudioStreamContainer::StopSound(const std::string& snd_name, float fade_duration) {
    if (snd_name.empty()) return 0;
    std::ostringstream fade;
    fade << fade_duration;
    AudioControllerBase::LogMessage("StopSound " + snd_name + " with fade " + fade.str());
    int count = 0;
    // Stopping a caller's stream removes it from the list: walk a copy.
    const auto snapshot = elements;
    for (auto& s : snapshot)
        if (s->IsPlayingClip(snd_name, true)) {
            s->Stop(fade_duration);
            ++count;
        }
    RaiseCounter(OnStopSound, snd_name, count);
    return count;
}

void AudioStreamContainer::StopSounds(float fade_duration) {
    // Counts every listed stream, idle ones included, and is taken before stopping because the
    // list can shrink meanwhile.
    int count = static_cast<int>(elements.size());
    const auto snapshot = elements;
    for (auto& s : snapshot)
        s->Stop(fade_duration);
    RaiseCounter(OnStopSound, std::string(), count);
}

bool AudioStreamContainer::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    if (snd_name.empty()) return false;
    for (auto& s : elements)
        if (s->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
    int count = 0;
    // Handlers are asked only when no stream of the group matches; one that plays the sound
    // elsewhere answers by raising the count above 0.
    RaiseCounter(OnSoundPlayingRequest, snd_name, count);
    return count > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(const std::string& snd_name) const {
    if (snd_name.empty()) return PlayingSound::Empty();
    for (auto& s : elements)
        if (s->IsPlayingClip(snd_name, true)) return PlayingSound(s);
    return PlayingSound::Empty();
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
    std::vector<PlayingSound> out;
    for (auto& s : elements)
        if (s->playing) out.emplace_back(s);
    return out;
}

// In a solo group a new sound silences the others, except streams with completion listeners, which
// play on with a logged message. With five streams, two of them having such listeners, the
// handlers receive a count of 3.
void AudioStreamContainer::OnPrepareNewSound() {
    if (!solo_playing) return;
    int count = static_cast<int>(elements.size());
    const auto snapshot = elements;
    for (auto& s : snapshot) {
        if (!s->OnComplete.empty()) {
            --count;
            AudioControllerBase::LogMessage(
                "[" + stream_type_name + "] Sound " + s->GetClipName() +
                    " cannot be stopped due to SOLO playback, as it has listeners for "
                    "OnComplete.",
                true);
        } else {
            s->Stop(0);
        }
    }
    RaiseCounter(OnStopSound, std::string(), count);
}

// Moves the search start back to the freed stream if that is earlier: with m_firstFree at 4,
// freeing index 1 makes it 1, while freeing index 6 leaves it at 4. Callers' sources have index -1
// and are not in the pool.
void AudioStreamContainer::StreamFreed(const AudioStream& stream) {
    if (stream.pool_index >= 0)
        m_firstFree = std::min(m_firstFree, static_cast<std::size_t>(stream.pool_index));
}

std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
    engine::GameObject* holder = src_parent.get();
    // The first free stream of the holder, in creation order.
    for (std::size_t i = m_firstFree; i < m_pool.size(); ++i) {
        AudioStream* s = m_pool[i];
        // The holder check skips streams left from a destroyed holder, which keep their places in
        // the pool so that the indices stay valid.
        if (!s->playing && s->IsAttachedTo(holder)) {
            // The returned stream counts as taken from now on, even before it plays. Everything
            // below i was already found busy or unusable.
            m_firstFree = i + 1;
            return s->shared_from_this();
        }
    }
    // The pool is about to grow by one, so this points just past the new stream: with 3 pooled,
    // the new one gets index 3 and the search starts at 4.
    m_firstFree = m_pool.size() + 1;
    AudioControllerBase::LogMessage("Creating new stream on group " + stream_type_name);
    if (Utils::isEditor() && elements.size() > 15) {
        std::string msg = "Too many [" + std::to_string(elements.size()) +
                          "] sound streams are created for " + stream_type_name +
                          " group.\nIt is recommended to take measures to reduce their number.\nList active "
                          "streams now:\n";
        int i = 0;
        for (auto& s : elements)
            if (s->IsAttachedTo(holder)) msg += std::to_string(i++) + ". " + s->GetClipName() + "\n";
        AudioControllerBase::LogMessage(msg, true);
    }
    if (!holder) {
        // The holder is gone (destroyed by a caller): make a new one.
        holder = engine::GameObject::Create("[" + stream_type_name + "] AudioSources");
        engine::Object::DontDestroyOnLoad(holder);
        src_parent = holder;
    }
    auto stream = AudioStream::Create(holder->AddComponent<engine::AudioSource>(), this);
    stream->pool_index = static_cast<int>(m_pool.size());
    // The pool keeps plain pointers and owns nothing, so a pooled stream has to be kept alive
    // elsewhere for as long as the pool can be searched.
    m_pool.push_back(stream.get());
    return stream;
}

void AudioStreamContainer::BindStream(const std::shared_ptr<AudioStream>& stream) {
    elements.push_back(stream);
}

// Erasing may release the last reference to the stream, and it invalidates iterators over
// elements, so loops that can lead here walk a copy.
void AudioStreamContainer::UnbindStream(const AudioStream* stream) {
    std::erase_if(elements, [stream](const std::shared_ptr<AudioStream>& s) { return s.get() == stream; });
}

} // namespace KWB::Audio
