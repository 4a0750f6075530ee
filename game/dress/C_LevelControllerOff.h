#pragma once
// The dress-off scene's controller. At its first frame it stops the non-music sounds, plays a random
// "Loop n song" (n in 1..3) with the music groups at 0.5 for the rest of the run (not saved), shows the
// hero's costume and mask through its twelve events, gives the two pieces the hero's sprites and starts the
// hint hand. When both pieces are put away "win" plays and Gorva rejoices; 3 s after "win" ends the hub
// loads while she walks away. A "win" stopped early completes at its length plus 1 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "game/flow/GameEnums.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

/// The twelve show and hide events of the dress-off scene.
enum class OffEvent {
    Spider,
    Super,
    Iron,
    Bat,
    Hulk,
    SpiderMask,
    IronMask,
    SuperMask,
    BatMask,
    HulkMask,
    DeactivateMask,
    DeactivateCostume
};

class C_LevelControllerOff : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    static constexpr float kHandDelay = 5.0f;
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kIntroDelay = 3.0f;
    /// A "win" that never reports its end completes this long after its length.
    static constexpr float kWinFallback = 1.0f;

    inline static engine::Event<> ActivateSpider, ActivateSuper, ActivateIron, ActivateBat, ActivateHulk;
    inline static engine::Event<> ActivateSpiderMask, ActivateIronMask, ActivateSuperMask, ActivateBatMask,
        ActivateHulkMask;
    inline static engine::Event<> DeactivateMask, DeactivateCostume;
    /// The event `e`.
    static engine::Event<>& Event(OffEvent e);
    /// The costume and mask events of `hero`; false for a value outside the heroes.
    static bool HeroEvents(Heroes hero, OffEvent& costume, OffEvent& mask);
    /// The published controller, or null.
    static C_LevelControllerOff* Instance() { return instance.get(); }

    bool canDrug = true;
    bool canTap = true;
    engine::Ref<engine::Transform> pointToHandInMask;
    engine::Ref<engine::Transform> pointToHandInBody;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<engine::GameObject> gorva;
    std::vector<engine::Ref<engine::SpriteRenderer>> masks;
    std::vector<engine::Ref<engine::SpriteRenderer>> bodies;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> body;
    std::vector<engine::Ref<engine::GameObject>> Wardrobes;
    engine::Ref<engine::GameObject> mainTube;
    bool maskDressedOff = false;
    bool costumeDressedOff = false;
    int maxInemsCountSuper = 1;
    int maxInemsCountLast = 2;
    int currentRacconItemsCount = 0;
    Heroes hero = Heroes::SuperGorva;

    /// Records a piece put away; false when that name was already counted in this visit.
    bool CountPiece(const std::string& name) { return m_counted.insert(name).second; }
    /// Waits 5 s of game time, then shows the hand and sets its "DressOff" trigger afresh.
    engine::Routine ShowHand();
    /// The completion of "win" (runs once): the hub in 3 s, and Gorva walks away.
    void WinEnded();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowWardrobe();
    void ActivateCostume(Heroes h);
    void SetBody(Heroes h);
    void SetMask(Heroes h);
    void ActivateHand();
    void DeactivateHand();
    void MoveHandOnMask();
    void MoveHandOnBody();
    void DeactivateSomeMask() { DeactivateMask.Raise(); }
    void DeactivateSomeCostume() { DeactivateCostume.Raise(); }
    void ActivateSomeMask();
    void ActivateSomeCostume();
    void IncrementItem(std::string name);
    void FinishLevel();
    void DelayedLoadIntro(float delay);

    std::set<std::string> m_counted;
    bool m_winEnded = false;
    inline static engine::Ref<C_LevelControllerOff> instance;
    inline static const bool s_reset = engine::StaticReset::Register([] {
        instance.reset();
        for (int i = 0; i <= static_cast<int>(OffEvent::DeactivateCostume); ++i)
            Event(static_cast<OffEvent>(i)).Clear();
    });
};
