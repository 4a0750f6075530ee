/*
 * Runs the entries of each animation track through time and turns the current ones into a bone
 * pose. Update moves track times, raises events and completions, and then lets a queued entry take
 * over; ComputePose only reads the result. Handlers run in the middle of these steps and may call
 * back into the same object, so the code detaches entries before raising End, holds its own shares
 * of them and checks m_onTrack after each callback.
 */
#include "engine/animation/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Lies just below 0 because event windows exclude their lower end: starting from here lets an
// event at time 0 fire.
constexpr float kBeforeStart = -1e-6f;

// Interpolates linearly between the keys around t and holds the first or last key outside their
// range. Keys must be sorted by time for the binary search. With x = 10 at time 1 and x = 30 at
// time 3, t = 1.5 gives f = 0.25 and x = 15. With no keys it returns false and leaves x and y
// unset.
bool SampleKeys(const std::vector<BoneKey>& k, float t, float& x, float& y) {
    if (k.empty()) return false;
    auto it =
        std::upper_bound(k.begin(), k.end(), t, [](float v, const BoneKey& key) { return v < key.time; });
    if (it == k.begin()) {
        x = k.front().x;
        y = k.front().y;
    } else if (it == k.end()) {
        x = k.back().x;
        y = k.back().y;
    } else {
        const BoneKey& a = *(it - 1);
        const BoneKey& b = *it;
        float span = b.time - a.time;
        float f = span > 0 ? (t - a.time) / span : 1.f;
        x = a.x + (b.x - a.x) * f;
        y = a.y + (b.y - a.y) * f;
    }
    return true;
}

} // namespace

// Maps track time to a time inside the animation. With a duration of 2, a track time of 4.5 gives
// 0.5 when looping and 2 otherwise; a negative time, meaning a start still pending, gives 0.
float TrackEntry::animationTime() const {
    float d = m_animation->duration;
    float t = std::max(0.f, m_trackTime);
    if (d <= 0) return 0;
    return m_loop ? std::fmod(t, d) : std::min(t, d);
}

const SkeletonAnimationData* AnimationState::find(std::string_view name) const {
    const SkeletonAnimationData* a = m_data && m_data->valid() ? m_data->FindAnimation(name) : nullptr;
    if (!a)
        Log::Warning("Skeleton animation " + m_owner + ": animation '" + std::string(name) + "' not found" +
                     (m_data ? " in " + m_data->source() + (m_data->valid() ? "" : " (invalid data)")
                             : " (no skeleton data)"));
    return a;
}

AnimationState::Track* AnimationState::track(int index, bool create) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) >= m_tracks.size()) {
        if (!create) return nullptr;
        // Growing the vector moves the tracks, so a Track pointer or reference must not be kept
        // across anything that may reach this line, event handlers included.
        m_tracks.resize(static_cast<std::size_t>(index) + 1);
    }
    return &m_tracks[static_cast<std::size_t>(index)];
}

// Empties the slot and clears m_onTrack before raising End, so handlers see the entry as already
// gone. The local share keeps it alive while they run.
void AnimationState::end(std::shared_ptr<TrackEntry>& e) {
    if (!e) return;
    auto keep = e;
    e.reset();
    keep->m_onTrack = false;
    keep->End.Raise(*keep);
}

const SkeletonAnimationData* AnimationState::findForTrack(int index, std::string_view name) const {
    const SkeletonAnimationData* a = find(name);
    if (!a) return nullptr;
    if (index < 0) {
        Log::Warning("Skeleton animation " + m_owner + ": negative track " + std::to_string(index));
        return nullptr;
    }
    return a;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int index, std::string_view name, bool loop) {
    const SkeletonAnimationData* a = findForTrack(index, name);
    if (!a) return nullptr;
    auto entry = std::make_shared<TrackEntry>(a, index, loop);
    {
        Track* t = track(index, true);
        auto old = std::move(t->current);
        auto queue = std::move(t->queue);
        t->queue.clear();
        // The new entry is in place before the old ones end, so an End handler that asks for the
        // current entry gets this one. The Track pointer is not used once handlers have run.
        t->current = entry;
        end(old);
        for (auto& q : queue)
            end(q);
    }
    entry->m_started = true;
    entry->Start.Raise(*entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int index, std::string_view name, bool loop,
                                                         float delay) {
    const SkeletonAnimationData* a = findForTrack(index, name);
    if (!a) return nullptr;
    auto entry = std::make_shared<TrackEntry>(a, index, loop);
    entry->m_delay = delay;
    Track* t = track(index, true);
    std::shared_ptr<TrackEntry> last = t->queue.empty() ? t->current : t->queue.back();
    if (!last) {
        // On an empty track the entry becomes current at once and waits in negative time: a delay
        // of 1 starts it at -1, and until it reaches 0 it fires no events and adds nothing to the
        // pose.
        entry->m_trackTime = -std::max(0.f, delay);
        t->current = entry;
        entry->m_started = true;
        entry->Start.Raise(*entry);
        return entry;
    }
    if (delay <= 0) {
        float d = last->duration();
        float endAt = d;
        // A looping current entry is followed at the end of the loop it is in. With a duration of
        // 2 and a track time of 4.5, ceil(2.25) = 3 gives an end at 6, and a delay of -0.5 makes
        // the start 5.5. An entry still in the queue counts as one full duration.
        if (last == t->current && last->m_loop && d > 0)
            endAt = d * std::max(1.f, std::ceil(std::max(0.f, last->m_trackTime) / d));
        entry->m_startAt = std::max(0.f, endAt + delay);
    } else {
        // m_startAt is measured on the track time of the entry before this one, so that entry's
        // time scale also stretches the delay.
        entry->m_startAt = delay;
    }
    t->queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<std::size_t>(index)].current;
}

void AnimationState::ClearTrack(int index) {
    Track* t = track(index, false);
    if (!t) return;
    // Everything is moved out first, so an animation that an End handler starts on this track is
    // not cleared by the rest of the call.
    auto old = std::move(t->current);
    auto queue = std::move(t->queue);
    t->current.reset();
    t->queue.clear();
    end(old);
    for (auto& q : queue)
        end(q);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

// Raises the events in the window (from, to], so consecutive updates neither repeat nor miss one
// on the boundary. For a loop each pass shifts the event times: with a duration of 2 and an event
// at 0.5, the window from 1.9 to 2.6 covers passes 0 and 1 and fires the event at 2.5. It stops as
// soon as a handler takes the entry off its track.
void AnimationState::fireEvents(TrackEntry& e, float from, float to) {
    const auto& events = e.m_animation->events;
    if (events.empty() || to <= from) return;
    float d = e.duration();
    auto fire = [&](const SkeletonEventData& ev) {
        e.Event.Raise(e, ev);
        Event.Raise(e, ev);
        return e.m_onTrack;
    };
    if (e.m_loop && d > 0) {
        long long k0 = static_cast<long long>(std::floor(std::max(from, 0.f) / d));
        long long k1 = static_cast<long long>(std::floor(to / d));
        for (long long k = k0; k <= k1; ++k)
            for (const auto& ev : events) {
                float te = ev.time + static_cast<float>(k) * d;
                if (te > from && te <= to && !fire(ev)) return;
            }
    } else {
        for (const auto& ev : events)
            if (ev.time > from && ev.time <= to && !fire(ev)) return;
    }
}

void AnimationState::advance(int index, float dt) {
    // A share of its own, because a handler may replace the entry while it is still in use below.
    std::shared_ptr<TrackEntry> cur = m_tracks[static_cast<std::size_t>(index)].current;
    if (!cur) return;
    float from = cur->m_trackTime;
    float to = from + dt * cur->m_timeScale;
    cur->m_trackTime = to;
    if (to >= 0) {
        float evFrom = from;
        if (cur->m_eventsFromStart) {
            evFrom = kBeforeStart;
            cur->m_eventsFromStart = false;
        }
        fireEvents(*cur, evFrom, to);
        if (!cur->m_onTrack) return;
        float d = cur->duration();
        if (cur->m_loop && d > 0) {
            // One completion for each loop boundary crossed: with a duration of 2, a step from 1.5
            // to 6.1 goes from pass 0 to pass 3 and raises three.
            long long n0 = from <= 0 ? 0 : static_cast<long long>(std::floor(from / d));
            long long n1 = static_cast<long long>(std::floor(to / d));
            for (long long k = n0; k < n1; ++k) {
                cur->Complete.Raise(*cur);
                Complete.Raise(*cur);
                if (!cur->m_onTrack) return;
            }
        } else if (!cur->m_complete && to >= d) {
            cur->m_complete = true;
            cur->Complete.Raise(*cur);
            Complete.Raise(*cur);
            if (!cur->m_onTrack) return;
        }
    }
    // Looked up only now, since a handler above may have grown the vector.
    Track& t = m_tracks[static_cast<std::size_t>(index)];
    if (t.current != cur || t.queue.empty()) return;
    std::shared_ptr<TrackEntry> next = t.queue.front();
    if (cur->m_trackTime < next->m_startAt) return;
    // The overshoot carries over: if the start was due at 2 and the track is at 2.1, the next
    // entry begins at 0.1. Its events from time 0 on are raised by the next update, through
    // m_eventsFromStart.
    float over = cur->m_trackTime - next->m_startAt;
    t.queue.pop_front();
    t.current = next;
    next->m_trackTime = over;
    next->m_eventsFromStart = true;
    next->m_started = true;
    cur->m_onTrack = false;
    cur->End.Raise(*cur);
    next->Start.Raise(*next);
}

void AnimationState::Update(float dt) {
    float step = dt * m_timeScale;
    // The size is read on each pass, so a track that a handler adds during the update is advanced
    // too.
    for (std::size_t i = 0; i < m_tracks.size(); ++i)
        advance(static_cast<int>(i), step);
}

void AnimationState::ComputePose(std::vector<BonePose>& out) const {
    out.clear();
    if (!m_data) return;
    for (const auto& b : m_data->bones)
        out.push_back({b.position, b.rotation, b.scale});
    for (const auto& t : m_tracks) {
        const TrackEntry* e = t.current.get();
        if (!e || e->m_trackTime < 0) continue;
        float at = e->animationTime();
        for (const auto& tl : e->m_animation->timelines) {
            if (tl.bone < 0 || static_cast<std::size_t>(tl.bone) >= out.size()) continue;
            const BoneData& setup = m_data->bones[static_cast<std::size_t>(tl.bone)];
            BonePose& p = out[static_cast<std::size_t>(tl.bone)];
            float x, y;
            // Keys are relative to the setup pose: translation and rotation are added, scale is
            // multiplied. Since each write starts from the setup value, a higher track replaces
            // what a lower one wrote instead of adding to it, and channels without keys keep the
            // lower track's value.
            if (SampleKeys(tl.translate, at, x, y)) p.position = setup.position + Vector2{x, y};
            if (SampleKeys(tl.rotate, at, x, y)) p.rotation = setup.rotation + x;
            if (SampleKeys(tl.scale, at, x, y)) p.scale = {setup.scale.x * x, setup.scale.y * y};
        }
    }
}

} // namespace engine
