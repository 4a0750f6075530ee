/*
 * Acts out the big monster: it walks in, laughs, and then goes where AllFightController sends it
 * through MoveTo and SetAnim. CreateMonster and CameraShake report back as static events, which
 * the controller answers with a small monster and C_CamMove with a shake. HeroesWin and BossesWin
 * pick its closing act.
 */
#include "fights/final_fight/C_MainBoss.h"

#include "engine/animation/TransformTweens.h"
#include "fights/final_fight/AllFightController.h"
#include "framework/audio/AudioController.h"
#include "game/flow/GameTweens.h"

namespace tw = engine::tween;
using Self = C_MainBoss;
using Sounds = KWB::AudioController;

namespace {
constexpr float kEntranceX = 21.66f;
constexpr float kEntranceSeconds = 8;
constexpr float kTurnDelay = 2.12f;
constexpr float kWalkOffSeconds = 15;
} // namespace

void C_MainBoss::OnEnable() {
    (void)s_reset;
    AllFightController::BossesWin += CallBack(this, &Self::BossWin);
    AllFightController::HeroesWin += CallBack(this, &Self::HeroWin);
}

void C_MainBoss::OnDisable() {
    AllFightController::BossesWin -= CallBack(this, &Self::BossWin);
    AllFightController::HeroesWin -= CallBack(this, &Self::HeroWin);
}

void C_MainBoss::Awake() {
    anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    transf = engine::Ref<engine::Transform>(transform());
    // The two lists are read as pairs by lane index, so they must stay equally long; MoveTo
    // ignores an index beyond either and leaves the monster where it is.
    Ypos = {12.34f, 8.73f, 5.47f};
    Xpos = {21.51f, 20.47f, 17.79f};
}

void C_MainBoss::Start() {
    SetAnim("Walk");
    engine::Ref<Self> self(this);
    GameTweens::Join(tw::MoveX(transform(), kEntranceX, kEntranceSeconds))
        .WithEase(tw::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->SetAnim("Laugh");
            Sounds::PlaySound("laughBoss", KWB::StreamGroup::FX, 1, true);
            KWB::Audio::AudioControllerBase::PlayVoice("gv - 56", 1, false);
        });
}

void C_MainBoss::MoveTo(int index) {
    if (index < 0 || index >= static_cast<int>(Xpos.size()) || index >= static_cast<int>(Ypos.size())) return;
    transform()->position({Xpos[index], Ypos[index], 0});
}

void C_MainBoss::SetAnim(const std::string& animation) {
    if (anim) anim->SetTrigger(animation);
}

void C_MainBoss::CreateMonster() {
    Sounds::PlaySound("standBoss", KWB::StreamGroup::FX, 1);
    CreateM.Raise();
}

void C_MainBoss::CameraShake() {
    Step();
    CamShake.Raise();
}

void C_MainBoss::Step() {
    Sounds::PlaySound("stepBoss", KWB::StreamGroup::FX, 1);
}

void C_MainBoss::StopLaught() {
    Sounds::StopSound("laughBoss", KWB::StreamGroup::FX);
}

void C_MainBoss::BossWin() {
    // The move comes first because AllFightController reads this position later to aim the camera:
    // lane 2 is (17.79, 5.47), so the camera ends at y 3.47.
    MoveTo(2);
    Sounds::PlaySound("laughBoss", KWB::StreamGroup::FX, 1, true);
    SetAnim("LaughLoop");
}

void C_MainBoss::HeroWin() {
    SetAnim("Death");
    engine::Ref<Self> self(this);
    GameTweens::DelayedCall(kTurnDelay, [self] {
        if (!self) return;
        engine::Transform* t = self->transform();
        engine::Vector3 s = t->localScale();
        // Negating x mirrors the figure, so it faces the other way for the walk and keeps its
        // size. Without a pointDestination it turns and stays.
        t->localScale({-s.x, s.y, s.z});
        if (self->pointDestination)
            GameTweens::Join(tw::Move(t, self->pointDestination->transform()->position(), kWalkOffSeconds))
                .WithEase(tw::Ease::Linear);
    });
}
