#pragma once
// The victory balloons: a pool of balloons that rise from below the screen once the level is won, popped by
// the child (counted on a label, each with a puff and a pop sound) or leaving at the top; every pop spawns
// more, in bigger waves as the count grows. The scene's own balloons sway in place all the while.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

class BalloonController : public engine::Behaviour {
public:
    bool create_pool = true;
    bool move = false;
    int poppedCount = 0;
    int poolSize = 40;
    int iterator = 0;
    int spawnIndex = 0;
    std::vector<int> howMuchToSpawn{2, 2, 3, 4, 5};
    std::vector<int> poppedBalloons{5, 25, 100, 200, 500};
    std::vector<int> InactiveBalloons;
    std::vector<engine::Ref<engine::Transform>> Balloons;
    std::vector<engine::Ref<engine::GameObject>> BalloonTemplates;
    std::vector<engine::Ref<engine::Transform>> BalloonsPool;
    std::vector<engine::Ref<engine::ParticleSystem>> PoofParticles;
    engine::Ref<engine::Text> poppedCountLabel;
    std::vector<std::string> levelUpSounds{"BalloonPop1", "BalloonPop2", "BalloonPop3"};

    /// Where the pool's balloons wait.
    static constexpr engine::Vector3 kPoolPosition{0, -6, -1};

    /// Pops `balloon`: counted unless `destroyer` (it left at the top); shrinks it, then puffs and spawns
    /// more.
    void PopBalloon(engine::Transform* balloon, bool destroyer);
    /// One sway of the scene's own balloons.
    void MoveBalloons();
    /// The win: 80 spawn steps.
    void ShowSomeBallons();
    /// One spawn step: one to howMuchToSpawn[spawnIndex] - 1 balloons from the free list.
    void ShowBallon(bool init);
    /// Puts pool balloon `index` below the screen and lets it rise.
    void SpawnBalloon(int index, bool init);
    /// A puff and a pop sound at `pos`.
    void PoofEffect(engine::Vector3 pos);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetCount();
    void FillPool();
    bool m_noPuffLogged = false;
};
