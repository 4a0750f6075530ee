#pragma once
// An output routing handle with its own volume and mute. Groups are named in project data and found by name;
// the volume is read by the audio thread, so it is kept atomic.
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h" // before FieldCodec.h, whose templates use it

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    /// A group outside the registry (tests); project groups come from Define.
    explicit AudioMixerGroup(std::string name) : m_name(std::move(name)) {}

    /// The name project data gives the group.
    const std::string& name() const { return m_name; }
    /// Linear volume of everything routed here (0..1; values are clamped).
    float volume() const { return m_volume.load(std::memory_order_relaxed); }
    void volume(float v) { m_volume.store(v < 0 ? 0.f : (v > 1 ? 1.f : v), std::memory_order_relaxed); }
    /// Silences everything routed here.
    bool mute() const { return m_mute.load(std::memory_order_relaxed); }
    void mute(bool m) { m_mute.store(m, std::memory_order_relaxed); }
    /// The gain a source routed here gets: volume, or 0 when muted.
    float gain() const { return mute() ? 0.f : volume(); }

    /// The group of that name, or null when none is defined.
    static std::shared_ptr<AudioMixerGroup> Find(std::string_view name);
    /// The group of that name, defined now when it did not exist.
    static std::shared_ptr<AudioMixerGroup> Define(std::string_view name);
    /// Every defined group, in the order of definition.
    static std::vector<std::shared_ptr<AudioMixerGroup>> All();

private:
    std::string m_name;
    std::atomic<float> m_volume{1.f};
    std::atomic<bool> m_mute{false};
};

/// Scene data names a mixer group by its name ("FX"); a name the project does not define is reported and
/// made.
template <>
struct FieldCodec<std::shared_ptr<AudioMixerGroup>> : PlainCodec<std::shared_ptr<AudioMixerGroup>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<AudioMixerGroup>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) return ctx.Error("expected a mixer group name");
        const auto name = j.get<std::string>();
        v = AudioMixerGroup::Find(name);
        if (v) return;
        ctx.Error("unknown mixer group \"" + name + "\"");
        v = AudioMixerGroup::Define(name);
    }
};

} // namespace engine
