/*
 * Wraps the request's setters as static functions that take the request first and return the same
 * one, so calls can be chained. Group names become numbers by a plain cast, so the StreamGroup
 * values must match the group indices the controller uses. The rules for calls after the start are
 * those of AudioHandler.
 */
#pragma once
// Chained calls on a sound request with the game's group names.
#include "framework/audio/AudioHandler.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/audio/StreamGroup.h"

#include <vector>

namespace KWB::Audio {

class AudioHandlerExtensions {
public:
    static AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
        return handler.Group(static_cast<int>(group));
    }
    static AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
        return handler.Group(static_cast<int>(group));
    }
    static AudioHandler& SetVolume(AudioHandler& handler, float volume = 1) { return handler.Volume(volume); }
    // Called without a value this turns looping off, which before the start also resets repeats to
    // 0.
    static AudioHandler& SetLoop(AudioHandler& handler, bool loop = false) { return handler.Loop(loop); }
    static AudioHandler& SetPitch(AudioHandler& handler, float pitch = 1) { return handler.Pitch(pitch); }
    static AudioHandler& SetIgnorePause(AudioHandler& handler, bool ignore_pause = false) {
        return handler.IgnorePause(ignore_pause);
    }
    static AudioHandler& SetIntervals(AudioHandler& handler, std::vector<float> intervals) {
        return handler.Intervals(std::move(intervals));
    }
    static AudioHandler& SetMixerGroup(AudioHandler& handler,
                                       std::shared_ptr<engine::AudioMixerGroup> group) {
        return handler.MixerGroup(std::move(group));
    }
    /// The group's container, or null (logged) when the settings do not define it.
    static AudioStreamContainer* Container(StreamGroup type);
};

} // namespace KWB::Audio
