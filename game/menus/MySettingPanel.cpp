/*
 * Opens and closes the settings panel by scaling it, and ties the game's pause to that. ShowPannel
 * is the common path: it switches the objects, runs the tween and tells the listeners of
 * s_onSettingsShown. The tween's completion takes or releases the pause, and m_holdsPause records
 * that this panel has taken it.
 */
#include "game/menus/MySettingPanel.h"

#include "engine/animation/TransformTweens.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioControllerBase.h"
#include "framework/core/KeyListener.h"
#include "framework/ui/CanvasBlocker.h"
#include "game/flow/C_Game_Controller.h"
#include "game/flow/GameTweens.h"

engine::Event<bool> MySettingPanel::s_onSettingsShown;

namespace {
const bool s_reset = engine::StaticReset::Register([] { MySettingPanel::OnSettingsShown().Clear(); });
}

void MySettingPanel::OnEnable() {
    (void)s_reset;
    // Begins closed without a tween; listeners are told false on each enable as well.
    ShowPannel(false, false);
    KWB::CanvasBlocker::OnClick += engine::Delegate<void()>(this, &MySettingPanel::OnBlockerClick);
    KWB::KeyListener::AddOnKeyPressed(KWB::KeyListener::Handler(this, &MySettingPanel::EscPressed));
}

void MySettingPanel::OnDisable() {
    KWB::CanvasBlocker::OnClick -= engine::Delegate<void()>(this, &MySettingPanel::OnBlockerClick);
    KWB::KeyListener::RemoveOnKeyPressed(KWB::KeyListener::Handler(this, &MySettingPanel::EscPressed));
    m_tween.Kill();
    // Only a pause taken by this panel is released, so disabling a closed panel leaves a pause set
    // elsewhere alone.
    if (m_holdsPause) Release();
}

void MySettingPanel::Release() {
    m_holdsPause = false;
    engine::Time::timeScale(1);
    KWB::Audio::AudioControllerBase::Pause(false);
}

void MySettingPanel::ShowPannel(bool param, bool use_tween) {
    pannel_shown = param;
    if (use_tween) {
        // The objects must be active before the panel grows. On closing they stay active until the
        // tween completes, so the shrinking can be seen.
        if (param) ActivatePanelObjects(true);
        // One tween at a time: an opening and a closing would otherwise both drive the same scale.
        m_tween.Kill();
        if (pannel.alive()) {
            engine::Ref<MySettingPanel> self(this);
            m_tween = GameTweens::Join(engine::tween::Scale(pannel.get(), param ? 1.f : 0.f, anim_duration)
                                           .WithEase(easing)
                                           .Unscaled()
                                           .OnComplete([self, param] {
                                               if (!self.alive()) return;
                                               // The pause starts when the panel is fully open, so
                                               // the game still runs during the opening, 0.2
                                               // seconds by default.
                                               if (param) {
                                                   KWB::Audio::AudioControllerBase::Pause(true);
                                                   engine::Time::timeScale(0);
                                                   self->m_holdsPause = true;
                                               } else {
                                                   self->ActivatePanelObjects(false);
                                                   self->Release();
                                               }
                                           }));
        }
    } else {
        if (pannel.alive()) pannel->localScale(param ? engine::Vector3::one() : engine::Vector3::zero());
        ActivatePanelObjects(param);
    }
    // Raised as soon as a tween has started, so on opening, listeners hear true before time and
    // sound stop.
    s_onSettingsShown.Raise(param);
}

void MySettingPanel::ActivatePanelObjects(bool param) {
    if (pannel.alive()) pannel->gameObject()->SetActive(param);
    if (blocker.alive()) blocker->SetActive(param);
}

void MySettingPanel::Show(bool param) {
    // True is ignored here; only false has an effect, closing without a tween.
    if (!param) ShowPannel(false, false);
}

void MySettingPanel::OnBlockerClick() {
    // Comes before Release because it kills an opening tween still under way, whose completion
    // would pause the game again.
    ShowPannel(false, true);
    Release();
}

void MySettingPanel::EscPressed(engine::KeyCode) {
    if (auto* game = C_Game_Controller::Instance()) game->SavePlayerPrefs();
    ShowPannel(true, true);
}
