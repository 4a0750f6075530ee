#pragma once
// The slime level's generator (lamp-post kind): 3D obstacles and slime balls every 5 s, and every 10 s a
// lamp post, slimed when a draw allows and no slimed post is out, else a free one. The slime balls'
// behaviour is called by its registered names ("FallBall", "AddForceBall").
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/StaticReset.h"
#include "levels/playground/CityGenerator.h"

class Playground_sity_slime : public CityGenerator {
public:
    using Callback = engine::Delegate<void()>;
    /// Raised just before a slimed lamp post is placed (when someone listens).
    inline static engine::Event<> HideSlime;

    engine::Ref<engine::Transform> posLamp, posSky, posMonster;
    engine::Ref<engine::GameObject> lampPostSlime, lampPostFree, smallBall, largeBall;
    bool canCreateLampPost = true;

    Playground_sity_slime() : CityGenerator(Family::Slime) {}
    void GenerateLampPosts();
    void GenerateBall();
    void ChangeCreateLampPostPossibility() { canCreateLampPost = true; }

protected:
    void Place(Outcome o) override {
        if (o == Outcome::SlimeBall) GenerateBall();
    }
    void SubscribeLeaf() override;
    void UnsubscribeLeaf() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] { HideSlime.Clear(); });
};
