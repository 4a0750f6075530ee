/*
 * Turns one-call play requests into a chain on the handler that the base class's Play builds, and
 * forwards group-wide requests to a group's container. Overloads without a source finish with
 * Start() and return a PlayingSound; those with a source go through StartOn and return a float.
 * The group enum is cast to an int index, so its values must match the order of the groups in the
 * settings. No state is kept here: the groups live behind the base class, which creates them on
 * first use.
 */
#include "framework/audio/AudioController.h"

namespace KWB {

using Audio::AudioHandler;
using Audio::PlayingSound;

// Gives one equal entry per name: a count of 3 at 0.5 yields {0.5, 0.5, 0.5}.
std::vector<float> AudioController::EachInterval(std::size_t count, float interval) {
    return std::vector<float>(count, interval);
}

PlayingSound AudioController::PlaySound(const std::string& snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
    return Play({snd_name}).Group(static_cast<int>(group)).Volume(volume_override).Loop(loop).Start();
}

PlayingSound AudioController::PlaySound(const Clip& clip, StreamGroup group, float volume_override,
                                        bool loop) {
    return Play(std::vector<Clip>{clip})
        .Group(static_cast<int>(group))
        .Volume(volume_override)
        .Loop(loop)
        .Start();
}

// Play for clips sets no intervals itself, so the caller's list is handed over as it is, even when
// empty.
PlayingSound AudioController::PlaySound(const std::vector<Clip>& clips, StreamGroup group,
                                        const std::vector<float>& intervals, float volume_override,
                                        bool loop) {
    return Play(clips)
        .Group(static_cast<int>(group))
        .Volume(volume_override)
        .Loop(loop)
        .Intervals(intervals)
        .Start();
}

PlayingSound AudioController::PlaySound(const std::vector<std::string>& snd_name, StreamGroup group,
                                        float interval, float volume_override, bool loop) {
    AudioHandler h = Play(snd_name);
    h.Group(static_cast<int>(group)).Volume(volume_override).Loop(loop);
    // Play may already have stored pauses read from "||" entries, so the common interval goes in
    // through AddIntervals and not Intervals. A zero or negative interval skips the step and
    // leaves those pauses alone.
    if (interval > 0) h.AddIntervals(EachInterval(snd_name.size(), interval));
    return h.Start();
}

// The options must be set before Start, which ends the chain and gives the float to return. The
// callback is moved along, so on_complete is spent afterwards.
float AudioController::StartOn(AudioHandler&& h, engine::AudioSource* custom_src, StreamGroup group,
                               float volume_override, bool loop, float pitch, Action on_complete) {
    return h.Group(static_cast<int>(group))
        .Volume(volume_override)
        .Loop(loop)
        .Pitch(pitch)
        .OnComplete(std::move(on_complete))
        .Start(custom_src);
}

float AudioController::PlaySound(const Clip& clip, engine::AudioSource* custom_src, StreamGroup group,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    return StartOn(Play(std::vector<Clip>{clip}), custom_src, group, volume_override, loop, pitch,
                   std::move(on_complete));
}

float AudioController::PlaySound(const std::string& snd_name, engine::AudioSource* custom_src,
                                 StreamGroup group, float volume_override, bool loop, float pitch,
                                 Action on_complete) {
    return StartOn(Play(snd_name), custom_src, group, volume_override, loop, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<Clip>& clips, engine::AudioSource* custom_src,
                                 StreamGroup group, const std::vector<float>& intervals,
                                 float volume_override, bool loop, float pitch, Action on_complete) {
    AudioHandler h = Play(clips);
    h.Intervals(intervals);
    return StartOn(std::move(h), custom_src, group, volume_override, loop, pitch, std::move(on_complete));
}

float AudioController::PlaySound(const std::vector<std::string>& snd_name, engine::AudioSource* custom_src,
                                 StreamGroup group, float interval, float volume_override, bool loop,
                                 float pitch, Action on_complete) {
    AudioHandler h = Play(snd_name);
    if (interval > 0) h.AddIntervals(EachInterval(snd_name.size(), interval));
    return StartOn(std::move(h), custom_src, group, volume_override, loop, pitch, std::move(on_complete));
}

Audio::AudioStreamContainer* AudioController::GetGroup(StreamGroup group) {
    // Bounds-checked like the core's lookup: too few groups in the settings answer none.
    return AudioControllerBase::GetGroup(static_cast<int>(group));
}

void AudioController::MuteStreams(StreamGroup group, bool param, bool save_settings) {
    if (auto* g = GetGroup(group)) g->Mute(param, save_settings);
}

// Passes a fade of 0 and returns the container's count, or 0 when the group is not defined.
int AudioController::StopSound(const std::string& snd_name, StreamGroup group) {
    auto* g = GetGroup(group);
    return g ? g->StopSound(snd_name, 0) : 0;
}

void AudioController::Release(StreamGroup group) {
    if (auto* g = GetGroup(group)) g->StopSounds(0);
}

bool AudioController::IsSoundPlaying(const std::string& snd_name, StreamGroup group) {
    auto* g = GetGroup(group);
    return g && g->IsSoundPlaying(snd_name, false);
}

void AudioController::SetStreamsVolume(StreamGroup group, float volume) {
    if (auto* g = GetGroup(group)) g->Volume(volume);
}

// The flag picks between all music-like groups and all the others, so several groups may change.
// Passing false keeps the new level out of the saved preferences.
void AudioController::SetStreamsVolume(float volume, bool is_music) {
    if (is_music)
        SetMusicVolume(volume, false);
    else
        SetSoundsVolume(volume, false);
}

// An undefined group also answers 0, so 0 alone does not prove that a group was turned down.
float AudioController::GetGroupVolume(StreamGroup group) {
    auto* g = GetGroup(group);
    return g ? g->Volume() : 0.f;
}

// Mute takes the opposite sense, hence the negation: EnableMusic(false) mutes. The choice is
// saved, and music-like groups other than MUSIC are not touched.
void AudioController::EnableMusic(bool param) {
    if (auto* g = GetGroup(StreamGroup::MUSIC)) g->Mute(!param, true);
}

} // namespace KWB
