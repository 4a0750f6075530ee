/*
 * Offers static overloads that differ by what identifies the sound (a name, a clip or a list of
 * either) and by whether an AudioSource is passed. Passing a source changes the return type from
 * PlayingSound to float and adds pitch and a completion callback. Braced lists of names are copied
 * into a vector and sent on to the vector overloads. The groups come from the base class, which
 * builds them on first use, so callers need no set-up call.
 */
#pragma once
// The game's shorthand over the audio core: sounds by name or clip on a group, optionally on the caller's
// own source (answering the seconds left), and group-wide calls. A group the settings do not define is
// reported once per call and the call does nothing.
#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/audio/StreamGroup.h"

#include <memory>
#include <string>
#include <vector>

namespace KWB {

// Adds no data members. Public inheritance lets callers reach base calls such as Pause through
// this class as well.
class AudioController : public Audio::AudioControllerBase {
public:
    using Action = engine::Delegate<void()>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    static Audio::PlayingSound PlaySound(const std::string& snd_name, StreamGroup group = StreamGroup::FX,
                                         float volume_override = 1, bool loop = false);
    static Audio::PlayingSound PlaySound(const Clip& clip, StreamGroup group = StreamGroup::FX,
                                         float volume_override = 1, bool loop = false);
    // For queues of names, the base class lines intervals up so that entry i is the wait before
    // clip i and one extra entry is the wait after the last clip. A list given here goes to the
    // same handler call.
    static Audio::PlayingSound PlaySound(const std::vector<Clip>& clips, StreamGroup group = StreamGroup::FX,
                                         const std::vector<float>& intervals = {}, float volume_override = 1,
                                         bool loop = false);
    // An entry starting with "||" in a list of two or more is a pause in seconds and not a name.
    // The interval argument applies to the whole list, and 0 adds nothing.
    static Audio::PlayingSound PlaySound(const std::vector<std::string>& snd_name,
                                         StreamGroup group = StreamGroup::FX, float interval = 0,
                                         float volume_override = 1, bool loop = false);
    // Overload resolution prefers this one for a braced list, so {"a", "b"} is not tried as a
    // std::string built from two character pointers.
    static Audio::PlayingSound PlaySound(std::initializer_list<std::string> snd_name,
                                         StreamGroup group = StreamGroup::FX, float interval = 0,
                                         float volume_override = 1, bool loop = false) {
        return PlaySound(std::vector<std::string>(snd_name), group, interval, volume_override, loop);
    }
    // The group has no default here, unlike in the other overloads that take a source, so it must
    // be named.
    static float PlaySound(const Clip& clip, engine::AudioSource* custom_src, StreamGroup group,
                           float volume_override = 1, bool loop = false, float pitch = 1,
                           Action on_complete = {});
    static float PlaySound(const std::string& snd_name, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float volume_override = 1, bool loop = false,
                           float pitch = 1, Action on_complete = {});
    static float PlaySound(const std::vector<Clip>& clips, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, const std::vector<float>& intervals = {},
                           float volume_override = 1, bool loop = false, float pitch = 1,
                           Action on_complete = {});
    static float PlaySound(const std::vector<std::string>& snd_name, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = {});

    /// The group's container, or null (with the logged error) when the settings do not define it.
    static Audio::AudioStreamContainer* GetGroup(StreamGroup group);
    static void MuteStreams(StreamGroup group, bool param, bool save_settings = false);
    // This declaration hides the base StopSound. The using line below brings back the version that
    // searches every group and takes a fade time; IsSoundPlaying is handled the same way.
    static int StopSound(const std::string& snd_name, StreamGroup group);
    using AudioControllerBase::StopSound;
    // Stops the given group at once, even a music one, whereas the base's ReleaseLeaveMusic skips
    // music-like groups.
    static void Release(StreamGroup group);
    static bool IsSoundPlaying(const std::string& snd_name, StreamGroup group);
    using AudioControllerBase::IsSoundPlaying;
    static void SetStreamsVolume(StreamGroup group, float volume);
    static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
    // The second argument's type selects the overload: (0.5f, true) sets every music-like group,
    // while (0.5f, StreamGroup::MUSIC) sets one group.
    static void SetStreamsVolume(float volume, bool is_music);
    static float GetGroupVolume(StreamGroup group);
    static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }
    static void EnableMusic(bool param);

    static float PlaySound(std::initializer_list<std::string> snd_name, engine::AudioSource* custom_src,
                           StreamGroup group = StreamGroup::FX, float interval = 0, float volume_override = 1,
                           bool loop = false, float pitch = 1, Action on_complete = {}) {
        return PlaySound(std::vector<std::string>(snd_name), custom_src, group, interval, volume_override,
                         loop, pitch, std::move(on_complete));
    }

private:
    // Takes an rvalue, so a named handler has to be moved in and should not be used after the
    // call.
    static float StartOn(Audio::AudioHandler&& h, engine::AudioSource* custom_src, StreamGroup group,
                         float volume_override, bool loop, float pitch, Action on_complete);
    static std::vector<float> EachInterval(std::size_t count, float interval);
};

} // namespace KWB
