#pragma once
// One audio group: its settings, its holder object of sound sources (kept across scene loads), the streams
// in creation order, the saved group volume and mute, the solo rule and the pool of free streams (it only
// grows).
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/audio/PlayingSound.h"
#include "framework/core/AudioGroupSettings.h"
#include "framework/core/SafeEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB::Audio {

class AudioStream;

class AudioStreamContainer {
public:
    /// A callback with a sound name (empty for none) and a count it may change.
    using CounterCallback = engine::Event<const std::string&, int&>;

    static constexpr const char* settings_volume_pref = "kwbgroupvolume";
    static constexpr const char* settings_muted_pref = "kwbgroupmuted";

    AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);

    std::string stream_type_name;
    AudioGroupSettings group_settings;
    engine::Ref<engine::GameObject> src_parent;
    std::vector<std::shared_ptr<AudioStream>> elements;
    float volume = 1;
    bool mute = false;
    bool solo_playing = false;
    bool handle_time_scale = false;
    CounterCallback OnSoundPlayingRequest;
    CounterCallback OnStopSound;
    engine::Event<float> OnGroupVolumeChanged;
    SafeEvent<void(bool)> groupMuted;

    void SetVolume(float volume_, bool save_prefs = false);
    float Volume() const { return volume; }
    void Volume(float v) { SetVolume(v, false); }
    /// The group volume times the group's multiplier.
    float VolumeMultiplierForStreams() const { return volume * group_settings.volume_multiplier; }
    void Mute(bool param, bool save_prefs = false);
    bool IsMuted() const { return mute; }
    bool IsMusicLike() const { return group_settings.isMusicLike; }
    bool Solo() const { return solo_playing; }
    void Solo(bool v) { solo_playing = v; }
    bool HandleTimeScale() const { return handle_time_scale; }
    void HandleTimeScale(bool v);

    int StopSound(const std::string& snd_name, float fade_duration = 0);
    void StopSounds(float fade_duration = 0);
    bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    /// A new handle of the first stream playing a clip of that name (whole sequences searched), or empty.
    PlayingSound GetPlaying(const std::string& snd_name) const;
    std::vector<PlayingSound> GetAllPlaying() const;
    /// The solo rule, run before a request takes a stream.
    void OnPrepareNewSound();
    /// A free stream on the holder (a new one when all play).
    std::shared_ptr<AudioStream> GetEmpty();
    void BindStream(const std::shared_ptr<AudioStream>& stream);
    void UnbindStream(const AudioStream* stream);
    /// A stream of the holder has stopped (keeps the search for a free stream short).
    void StreamFreed(const AudioStream& stream);

private:
    std::vector<AudioStream*> m_pool; ///< the holder's streams in creation order (never shrinks)
    std::size_t m_firstFree = 0;      ///< every pool stream before it plays
    void RaiseCounter(CounterCallback& callback, const std::string& name, int& count);
};

} // namespace KWB::Audio
