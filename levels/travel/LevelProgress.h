#pragma once
// The space level's star panel: the play display flies out, the blocker shows and the panel comes in; then
// one star every half second with its sound and firework, and 3 s after the last one onComplete.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventList.h"
#include "engine/ui/RectTransform.h"

#include <vector>

class LevelProgress : public engine::Behaviour {
public:
    /// The panel created last; cleared when it is destroyed.
    inline static engine::Ref<LevelProgress> instance;

    engine::Ref<engine::GameObject> blocker;
    std::vector<engine::Ref<engine::RectTransform>> objectToHide;
    std::vector<engine::Ref<engine::RectTransform>> stars;
    std::vector<engine::Ref<engine::ParticleSystem>> fireworks;
    engine::EventList<> onComplete;
    int starsCount = 0;

    void SetStars(int stars_);
    int GetStars() const { return starsCount; }
    /// Starts the panel, or warns when no stars were set.
    void ShowPanel();

public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine panel(int count);
    inline static const bool s_reset = engine::StaticReset::Register([] { instance.reset(); });
};
