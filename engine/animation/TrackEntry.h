#pragma once
// One animation playing (or queued) on a track of an AnimationState. Entries are shared: a kept entry stays
// safe after it was replaced or cleared (it no longer advances).
#include "engine/animation/SkeletonData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace engine {

class TrackEntry {
public:
    TrackEntry(const SkeletonAnimationData* animation, int track, bool loop)
        : m_animation(animation), m_track(track), m_loop(loop) {}

    /// The animation played.
    const SkeletonAnimationData* animation() const { return m_animation; }
    /// Its name.
    const std::string& animationName() const { return m_animation->name; }
    /// The animation's duration in seconds (at time scale 1).
    float duration() const { return m_animation->duration; }
    /// The track it plays on.
    int trackIndex() const { return m_track; }
    /// Whether it starts over at its end.
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    /// Seconds played on this entry (scaled by its time scale); negative while a queued delay runs.
    float trackTime() const { return m_trackTime; }
    void trackTime(float t) { m_trackTime = t; }
    /// The time within the animation: wrapped for looping entries, held at the end otherwise.
    float animationTime() const;
    /// Speed of this entry (0 or more).
    float timeScale() const { return m_timeScale; }
    void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    /// Seconds after the previous entry's start (or, for an empty track, from now) this entry starts.
    float delay() const { return m_delay; }
    /// A non-looping entry reached its end (it stays current until replaced).
    bool isComplete() const { return m_complete; }
    /// Still on its track (current or queued).
    bool isOnTrack() const { return m_onTrack; }

    /// Each loop end of a looping entry, the end of a non-looping one.
    engine::Event<TrackEntry&> Complete;
    /// Events of the animation passed while playing.
    engine::Event<TrackEntry&, const SkeletonEventData&> Event;
    /// The entry became current, and left its track (replaced or cleared).
    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> End;

private:
    friend class AnimationState;
    const SkeletonAnimationData* m_animation;
    int m_track;
    bool m_loop;
    float m_trackTime = 0, m_timeScale = 1, m_delay = 0;
    float m_startAt = 0; ///< previous entry's track time at which this one starts (queued entries)
    bool m_complete = false, m_started = false, m_onTrack = true;
    bool m_eventsFromStart = true; ///< events at time 0 are still due
};

} // namespace engine
