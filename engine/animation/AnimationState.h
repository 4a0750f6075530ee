#pragma once
// Tracks of skeletal animation. Each track has a current entry and a queue. SetAnimation replaces the current
// entry at once; AddAnimation queues after the last entry: with a delay of 0 or less it starts when the last
// entry completes (plus the delay), otherwise `delay` seconds after the last entry started. A cleared track
// is empty; a finished non-looping entry stays current until replaced. Higher tracks win for the bones they
// move. An unknown animation name logs and leaves the track as it was (the call answers null).
#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pose of one bone, local to its parent.
struct BonePose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
};

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr, std::string owner = {})
        : m_data(std::move(data)), m_owner(std::move(owner)) {}

    /// Plays an animation on a track at once; an unknown name logs and leaves the track unchanged (null).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    /// Queues an animation after the track's last entry (on an empty track it starts after `delay`).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    /// The current entry of a track, or null when it is empty.
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    /// Empties a track.
    void ClearTrack(int track);
    /// Empties every track.
    void ClearTracks();
    /// Number of tracks used so far.
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    /// Speed of every track.
    float timeScale() const { return m_timeScale; }
    void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }

    /// Advances every track by `dt` seconds, running complete and event callbacks.
    void Update(float dt);
    /// The pose of every bone: setup pose plus the current entries, lower tracks first.
    void ComputePose(std::vector<BonePose>& out) const;

    /// The skeleton data, or null.
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    /// Every complete and event of every entry, after the entry's own handlers.
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const SkeletonEventData&> Event;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    const SkeletonAnimationData* find(std::string_view name) const;
    /// The animation to put on track `index`, or null (with a log line) for an unknown name or a negative
    /// track.
    const SkeletonAnimationData* findForTrack(int index, std::string_view name) const;
    Track* track(int index, bool create);
    void end(std::shared_ptr<TrackEntry>& e);
    void advance(int index, float dt);
    void fireEvents(TrackEntry& e, float from, float to);

    std::shared_ptr<const SkeletonData> m_data;
    std::string m_owner;
    std::vector<Track> m_tracks;
    float m_timeScale = 1;
};

} // namespace engine
