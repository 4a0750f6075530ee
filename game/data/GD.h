#pragma once
// The game data of the hub, level and fight scenes: tables of figure templates (running heroes, winning
// heroes, family figures), the hub's threat cycle and, while enabled, two sparks where the hero's far shot
// lands on a city obstacle. Each lookup answers a new copy of the first matching template (the caller owns
// it), or null; the tables are read only.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

#include <cstdint>
#include <vector>

class GD : public engine::Behaviour {
public:
    /// The hero's power; numbered as Heroes.
    enum class Powers : std::int32_t { super = 0, bat = 1, spider = 2, iron = 3, hulk = 4 };
    /// The hub's threat; value i is also Bosses value i.
    enum class Threat : std::int32_t {
        fire = 0,
        water = 1,
        spider = 2,
        tornado = 3,
        cloud = 4,
        slime = 5,
        flower = 6
    };
    /// The family figure.
    enum class Animal : std::int32_t { giraf = 0, racoon = 1, gorvo = 2 };

    struct Hero {
        Powers type = Powers::super;
        engine::Ref<engine::GameObject> Object;
    };
    struct Family {
        Animal type = Animal::giraf;
        engine::Ref<engine::GameObject> Object;
    };

    /// The component that woke last (absent once its scene has ended).
    static GD* Instance() { return s_instance.get(); }

    engine::Ref<engine::ParticleSystem> Spark1, Spark2;
    engine::Ref<engine::Transform> Spark1transform, Spark2transform;
    std::vector<Family> AllPersonages;
    std::vector<Hero> AllHeroes;
    std::vector<Hero> AllUIHeroes;

    engine::GameObject* GetHero(Powers type) const;
    engine::GameObject* GetWinHero(Powers type) const;
    engine::GameObject* GetFamily(Animal type) const;
    /// The threat to announce now; advances the stored threat index of the game state.
    Threat GetNewMessage();
    /// The far-hit hook's handler: both sparks move to `position` and play.
    void SparkSet(engine::Vector3 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Ref<GD> s_instance;
    static const bool s_reset;
};

ENGINE_ENUM_NAMES(GD::Powers, {GD::Powers::super, "super"}, {GD::Powers::bat, "bat"},
                  {GD::Powers::spider, "spider"}, {GD::Powers::iron, "iron"}, {GD::Powers::hulk, "hulk"})
ENGINE_ENUM_NAMES(GD::Threat, {GD::Threat::fire, "fire"}, {GD::Threat::water, "water"},
                  {GD::Threat::spider, "spider"}, {GD::Threat::tornado, "tornado"},
                  {GD::Threat::cloud, "cloud"}, {GD::Threat::slime, "slime"}, {GD::Threat::flower, "flower"})
ENGINE_ENUM_NAMES(GD::Animal, {GD::Animal::giraf, "giraf"}, {GD::Animal::racoon, "racoon"},
                  {GD::Animal::gorvo, "gorvo"})
