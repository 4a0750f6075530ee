#pragma once
// The dress-up scene's controller: the flags the pieces read, the "alarm" loop, the hero's wardrobe, the
// hint hand (shown 5 s after Gorva arrives or after a piece goes on, at the other piece), the tube, and the
// hero's level once the jump ends. The first controller is Instance; a later one is removed at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "game/flow/GameEnums.h"
#include "game/flow/Scenes.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class C_LevelController : public engine::Behaviour {
public:
    static constexpr float kHandDelay = 5.0f;
    static constexpr float kAlarmVolume = 0.2f;

    /// The published controller, or null.
    static C_LevelController* Instance() { return instance.get(); }
    /// The level that follows dressing as `hero`; none for a value outside the heroes.
    static std::optional<KWB::Scenes> NextLevel(Heroes hero);

    bool canDrug = true;
    bool canTap = true;
    bool canDress = false;
    bool maskDressed = false;
    bool costumeDressed = false;
    engine::Ref<engine::Transform> pointToHandInMask;
    engine::Ref<engine::Transform> pointToHandInCostume;
    engine::Ref<engine::GameObject> hand;
    std::vector<engine::Ref<engine::GameObject>> Wardrobes;
    engine::Ref<engine::GameObject> mainTube;

    /// Records a dressed piece name; false when it was already counted in this visit.
    bool CountPiece(const std::string& name) { return m_counted.insert(name).second; }
    /// Waits 5 s of game time, then shows the hand.
    engine::Routine ShowHand();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowWardrobe();
    void ActivateHand();
    void DeactivateHand();
    void MoveHandOnMask();
    void MoveHandOnCostume();
    void MoveHand(const engine::Ref<engine::Transform>& point);
    void HideTube();
    void ShowTube();
    void LoadNextLevel();

    std::set<std::string> m_counted;
    inline static engine::Ref<C_LevelController> instance;
    inline static const bool s_reset = engine::StaticReset::Register([] { instance.reset(); });
};
