/*
 * Holds the shared audio state: the groups built from the settings and a flag that scene loading
 * switches to say whether playing is valid. Calls that need this state go through EnsureCreated,
 * which builds it on first use and subscribes to pause and scene events. The Play overloads turn
 * names or clips into an AudioHandler that the caller configures and starts. Master volume, mute
 * and pause act on the global listener, while the other volume, mute and stop calls loop over the
 * matching groups.
 */
#include "framework/audio/AudioControllerBase.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/audio/AudioStream.h"
#include "framework/bridges/AdsInterop.h"
#include "framework/core/KWBSettings.h"
#include "framework/core/NextFrameCall.h"
#include "framework/core/PauseManager.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"

#include <stdexcept>

namespace KWB::Audio {

namespace {
// The containers are owned here through unique_ptr, so the raw pointers handed out by GetGroup and
// GetGroups last only until the state is reset or rebuilt.
struct State {
    bool created = false;
    // Set while EnsureCreated runs, so that a call coming back in during set-up returns at once
    // and does not start a second build.
    bool creating = false;
    bool valid_play = true;
    std::vector<std::unique_ptr<AudioStreamContainer>> groups;
};
State s_state;
// The variable exists so that Register runs during static initialization. It must stay below
// s_state, and after a reset the next call builds everything again.
const bool s_reset = engine::StaticReset::Register([] { s_state = State{}; });

void PauseHandler(bool p) {
    AudioControllerBase::Pause(p);
}
void ObscuredHandler() {
    AudioControllerBase::OnSceneTransitionStart();
}
void ProgressHandler(float p) {
    AudioControllerBase::OnSceneLoadProgressChange(p);
}

std::string JoinNames(const std::vector<std::string>& names) {
    return Utils::ConvertToString(names);
}
} // namespace

void AudioControllerBase::EnsureCreated() {
    State& s = s_state;
    if (s.created || s.creating) return;
    s.creating = true;
    s.valid_play = true;
    // With no saved value the master volume starts at 1.
    const float master = engine::PlayerPrefs::GetFloat(settings_main_volume, 1);
    engine::AudioListener::volume(master);
    PauseManager::OnPause() += SafeEvent<void(bool)>::Handler(&PauseHandler);
    engine::AudioListener::pause(false);
    // Ads are muted just below the threshold: 0.005 mutes them, 0.01 does not.
    ADS::Core::AdsInterop::SetMutedAdSounds(master < 0.01f);
    const auto& list = KWBSettings::settings().audio_groups;
    s.groups.clear();
    // The position in the settings list becomes the group's index. PlayVoice and PlayMusic pass 1
    // and 2 directly, so reordering the list changes where their sounds go.
    for (std::size_t i = 0; i < list.size(); ++i)
        s.groups.push_back(std::make_unique<AudioStreamContainer>(
            list[i], AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(i))));
    SceneLoaderBase::OnScreenObscured() += SafeEvent<void()>::Handler(&ObscuredHandler);
    SceneLoaderBase::OnLoadProgressChange() += engine::Event<float>::Handler(&ProgressHandler);
    s.created = true;
    s.creating = false;
}

bool AudioControllerBase::debug() {
    return KWBSettings::settings().audio_controller_debug;
}

std::string AudioControllerBase::logTag() {
    return Utils::isEditor() ? "<color=#9200E1><b>Audio ► </b></color>" : "Audio ► ";
}

// Errors are logged whatever the settings say; other messages need the debug switch.
void AudioControllerBase::LogMessage(const std::string& msg, bool error) {
    if (error)
        engine::Log::Error(logTag() + msg);
    else if (debug())
        engine::Log::Info(logTag() + msg);
}

AudioStreamContainer* AudioControllerBase::GetGroup(int index) {
    EnsureCreated();
    try {
        // The sign is tested first, because a negative index cast to size_t would become a huge
        // number. The throw stays inside this method: the handler logs it and the caller gets
        // null.
        if (index < 0 || static_cast<std::size_t>(index) >= s_state.groups.size())
            throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(index));
        return s_state.groups[static_cast<std::size_t>(index)].get();
    } catch (const std::exception& e) {
        Utils::LogException(e, "Audio Groups are not initialized!");
        return nullptr;
    }
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
    EnsureCreated();
    std::vector<AudioStreamContainer*> out;
    for (auto& g : s_state.groups)
        out.push_back(g.get());
    return out;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
    EnsureCreated();
    std::vector<AudioStreamContainer*> out;
    for (auto& g : s_state.groups)
        if (g->IsMusicLike() == music_like) out.push_back(g.get());
    return out;
}

// Without save_prefs only the listener changes; the stored value and the ad muting stay as they
// were.
void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    EnsureCreated();
    engine::AudioListener::volume(volume);
    if (save_prefs) {
        engine::PlayerPrefs::SetFloat(settings_main_volume, volume);
        ADS::Core::AdsInterop::SetMutedAdSounds(volume < 0.01f);
        NextFrameCall::SavePrefs(); // so a killed application keeps the choice
    }
}

// Unmuting sets the master volume to 1 and not to an earlier level: 0.4, muted and then unmuted,
// ends at 1.
void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
    SetVolume(main_mute ? 0.f : 1.f, save_prefs);
}

// Tests for exactly 0, so a volume of 0.005 is not muted here although it is low enough to mute
// ads.
bool AudioControllerBase::IsMuted() {
    EnsureCreated();
    return engine::AudioListener::volume() == 0.f;
}

void AudioControllerBase::Pause(bool param) {
    EnsureCreated();
    engine::AudioListener::pause(param);
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
    for (auto* g : GetGroups(false))
        g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
    for (auto* g : GetGroups(true))
        g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
    for (auto* g : GetGroups())
        g->Mute(mute, save_prefs);
}

// Adds up the counts of all groups, since the same name may be playing in several of them.
int AudioControllerBase::StopSound(const std::string& snd_name, float fade_duration) {
    int count = 0;
    for (auto* g : GetGroups())
        count += g->StopSound(snd_name, fade_duration);
    return count;
}

bool AudioControllerBase::IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence) {
    for (auto* g : GetGroups())
        if (g->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
    return false;
}

void AudioControllerBase::ReleaseLeaveMusic() {
    for (auto* g : GetGroups(false))
        g->StopSounds(0);
}

// The flag repairs itself: if it is still false when no level is loading, it goes back to true, so
// a transition without a late progress event cannot block playing for good.
bool AudioControllerBase::IsValidPlay() {
    EnsureCreated();
    if (!s_state.valid_play && !SceneLoaderBase::IsLoadingLevel()) s_state.valid_play = true;
    return s_state.valid_play;
}

// Sounds outside the music-like groups are cut without a fade, while music plays on through the
// transition.
void AudioControllerBase::OnSceneTransitionStart() {
    EnsureCreated();
    ReleaseLeaveMusic();
    s_state.valid_play = false;
}

// The comparison is strict: 0.5 still leaves the flag false, 0.51 sets it.
void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
    EnsureCreated();
    s_state.valid_play = percent > 0.5f;
}

// Builds a queue from names and "||" pauses. {"a", "||0.5", "b", "||1"} gives the clips a and b
// with the intervals {0, 0.5, 1}: no wait before a, 0.5 before b and 1 after the end.
AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound) {
    EnsureCreated();
    if (sound.empty()) {
        LogMessage("ArgumentNull - Audio clip names can not be empty!", true);
        return AudioHandler();
    }
    // A lone entry skips the pause parsing and is looked up as a name, even if it starts with
    // "||".
    if (sound.size() == 1) return Play(sound.front());
    AudioHandler::Clips clips;
    std::vector<float> intervals;
    float pending = 0;
    for (const std::string& entry : sound) {
        if (entry.rfind("||", 0) == 0) {
            try {
                std::size_t used = 0;
                const float v = std::stof(entry.substr(2), &used);
                // The whole rest must be a number: "||0.5s" is ignored. Pauses in a row add up, so
                // "||1" and "||0.5" make 1.5. Text that stof rejects throws and is dropped below.
                if (used == entry.size() - 2) pending += v;
            } catch (const std::exception&) {
            }
            continue;
        }
        // A name without a clip is skipped but pending is kept, so the pause before it moves on to
        // the next clip found.
        if (auto clip = LocalizationManager::GetSound(entry)) {
            intervals.push_back(pending);
            clips.push_back(std::move(clip));
            pending = 0;
        }
    }
    if (clips.empty()) {
        LogMessage("No sound was found for a queue! Sound Names: " + JoinNames(sound), true);
        return AudioHandler();
    }
    // A pause left over after the last clip becomes one extra interval at the end.
    if (pending > 0) intervals.push_back(pending);
    AudioHandler h(std::move(clips));
    h.Intervals(std::move(intervals));
    return h;
}

// A name that is not found gives an empty handler, with no message from this method. Callers still
// chain options and Start on it.
AudioHandler AudioControllerBase::Play(const std::string& name) {
    EnsureCreated();
    auto clip = LocalizationManager::GetSound(name);
    return clip ? AudioHandler({std::move(clip)}) : AudioHandler();
}

AudioHandler AudioControllerBase::Play(const std::vector<std::shared_ptr<engine::AudioClip>>& clip) {
    EnsureCreated();
    if (clip.empty()) {
        LogMessage("ArgumentNull - AudioClips can not be empty!", true);
        return AudioHandler();
    }
    return AudioHandler(clip);
}

// Duplicates are disallowed here and in PlayVoice, unlike in the general PlaySound calls, which
// leave that option alone.
PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
    return Play({name}).Group(2).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override, bool loop) {
    return Play({snd_name}).Group(1).Volume(volume_override).AllowDuplicate(false).Loop(loop).Start();
}

} // namespace KWB::Audio
