#pragma once
// The audio core: the groups made from the project settings on first use, the master volume and pause over
// the engine's listener, the group-wide operations and the screen-obscured rule: from the moment a transition
// covers the screen until its load progress passes one half (or it ends), sounds of the non-music groups are
// stopped and no new sound starts. Main thread only.
#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/audio/PlayingSound.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace KWB::Audio {

class AudioControllerBase {
public:
    static constexpr const char* settings_main_volume = "KWBMainVolume";

    /// The group of that number, or null (with a logged error) outside the groups.
    static AudioStreamContainer* GetGroup(int index);
    static std::vector<AudioStreamContainer*> GetGroups();
    static std::vector<AudioStreamContainer*> GetGroups(bool music_like);

    static void SetVolume(float volume, bool save_prefs = false);
    static void Mute(bool main_mute, bool save_prefs = false);
    static bool IsMuted();
    static void Pause(bool param);
    static void SetSoundsVolume(float volume, bool save_prefs = false);
    static void SetMusicVolume(float volume, bool save_prefs = false);
    static void MuteAllStreams(bool mute, bool save_prefs = false);
    static int StopSound(const std::string& snd_name) { return StopSound(snd_name, 0); }
    static int StopSound(const std::string& snd_name, float fade_duration);
    static bool IsSoundPlaying(const std::string& snd_name, bool searchInWholeSequence = false);
    /// Stops every sound of the groups that are not music-like.
    static void ReleaseLeaveMusic();
    static bool IsValidPlay();
    static void OnSceneTransitionStart();
    static void OnSceneLoadProgressChange(float percent);
    static void LogMessage(const std::string& msg, bool error = false);
    static std::string logTag();

    /// A request for the named clips; "||" followed by a number is a pause in seconds.
    static AudioHandler Play(const std::vector<std::string>& sound);
    /// A request for one named clip.
    static AudioHandler Play(const std::string& name);
    static AudioHandler Play(std::initializer_list<std::string> sound) {
        if (sound.size() == 1) return Play(*sound.begin());
        return Play(std::vector<std::string>(sound));
    }
    static AudioHandler Play(const std::vector<std::shared_ptr<engine::AudioClip>>& clip);
    static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
    static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1, bool loop = false);

    /// Makes the core when it does not exist yet (every entry point calls it).
    static void EnsureCreated();
    /// Whether the settings' audio_controller_debug is on.
    static bool debug();
};

} // namespace KWB::Audio
