#pragma once
// Skeletal animation of an object from SkeletonData: an AnimationState with tracks, advanced each frame in
// FrameStage::Animation by game time (or unscaled time) times the component's time scale. Every bone is a
// child object named after the bone (made at activation when missing, with a SpriteRenderer for bones that
// have a sprite), posed locally from the bone tracks each frame. Facing flips come from a negative x scale of
// the object. The initial animation (the component's, else the data's default) starts on track 0 at
// activation.
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SkeletonAnimation : public Behaviour {
public:
    /// The skeleton data resource path ("Skeletons/Hero" for Resources/Skeletons/Hero.skeleton.json).
    std::string skeletonDataAsset() const { return m_dataPath; }
    void skeletonDataAsset(std::string path);
    /// Uses data directly (for tests and tools).
    void SetSkeletonData(std::shared_ptr<SkeletonData> data, std::string name = "skeleton data");
    /// The data, or null; durations are readable before anything plays:
    /// skeletonData()->FindAnimation(n)->duration.
    const SkeletonData* skeletonData() const { return m_data.get(); }

    /// The tracks. The initial animation is set at the first access or activation.
    AnimationState& animationState();

    /// Initial animation on track 0 ("" takes the data's default) and its loop flag.
    std::string animationName() const { return m_initialName; }
    void animationName(std::string n) { m_initialName = std::move(n); }
    bool loop() const { return m_initialLoop; }
    void loop(bool l) { m_initialLoop = l; }
    /// Speed of the whole skeleton (0 freezes it).
    float timeScale() const { return m_timeScale; }
    void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    /// Uniform scale of the whole skeleton (root bones' positions and scales; 0 hides it), 1 by default.
    float skeletonScale() const { return m_skeletonScale; }
    void skeletonScale(float s) { m_skeletonScale = s < 0 ? 0 : s; }
    /// Whether the skeleton moves with unscaled time.
    bool unscaledTime() const { return m_unscaled; }
    void unscaledTime(bool u) { m_unscaled = u; }
    /// Sorting order of the parts: each part draws at this plus its bone's order.
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int order);

    /// No valid data: nothing plays (logged once).
    bool isInert() const { return !m_data || !m_data->valid(); }
    /// The pose written last, one entry per bone.
    const std::vector<BonePose>& pose() const { return m_pose; }
    /// The part object of a bone, or null.
    Transform* BoneTransform(std::string_view bone) const;

    /// Advances by `dt` seconds (before the time scale) and writes the pose.
    void Advance(float dt);
    /// Advances every active skeleton (the engine calls this once a frame).
    static void UpdateAll();

protected:
    void Awake() override;
    void OnEngineActivated() override;
    void OnEngineDeactivated() override;

private:
    void initialize();
    void buildParts();

    std::string m_dataPath, m_initialName;
    std::shared_ptr<SkeletonData> m_data;
    AnimationState m_state;
    std::vector<Ref<Transform>> m_parts;
    std::vector<BonePose> m_pose;
    float m_timeScale = 1;
    float m_skeletonScale = 1;
    int m_sortingOrder = 0;
    bool m_initialLoop = true;
    bool m_unscaled = false;
    bool m_initialized = false;
    bool m_reportedInert = false;
};

} // namespace engine
