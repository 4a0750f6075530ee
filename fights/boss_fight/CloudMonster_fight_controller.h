#pragma once
// The cloud monster of "Fight_Cloud": throws sparks and, for its stream, sends a small storm cloud that
// flies in over 5 s, strikes the hero with lightning for 3 s and flies off over 4 s. Tapping the small cloud
// ends the lightning at once; tapped on its way in, it brings none. One small cloud at a time: a stream roll
// while one is out throws instead. The fight's bar is the weather figure (the fight controller's rule).
#include "engine/render/Light.h"
#include "fights/boss_fight/MonsterFightFamily.h"

class CloudMonster_fight_controller : public MonsterFightFamily {
public:
    /// The lightning taken last.
    engine::Ref<engine::GameObject> lighting;
    /// The small cloud now out.
    engine::Ref<engine::GameObject> cloudSmall;
    /// Not read.
    engine::Ref<engine::Light> GeneralLight;
    /// The small cloud's template (inactive, with C_SmallCloud).
    engine::Ref<engine::GameObject> cloud;
    /// Where the small cloud leaves to.
    engine::Ref<engine::Transform> stopCloudSmallPos;
    /// Where the small cloud flies to.
    engine::Ref<engine::Transform> startCloudSmallPos;

    const MonsterFamilyRow& row() const override { return MonsterRow(Bosses::CloudMonster); }
    /// Sends the small cloud.
    void GoStream();
    /// Ends the lightning; the small cloud flies off.
    void DelayedStopStream() override;
    /// The small cloud was tapped away.
    void StopLighting();
    void StopAllInvoke() override;

public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool StreamRoll() override;

private:
    void Strike();
    void lightingBack();
    engine::Ref<engine::GameObject> m_lightingOut;
};
