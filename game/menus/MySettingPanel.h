#pragma once
// The game's settings panel: the back key (after a save) opens it and keeps it open; its blocker closes it
// and resumes time and sound at once. Shown, it stops game time and pauses all sound; the scale tween runs
// on unscaled time, since time stands still while the panel is out. Disabled or destroyed while it holds the
// pause, it releases it (time 1, sound on).
#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/RectTransform.h"

class MySettingPanel : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void(bool)>;

    static engine::Event<bool>& OnSettingsShown() { return s_onSettingsShown; }

    bool pannel_shown = false;
    float anim_duration = 0.2f;
    engine::tween::Ease easing = engine::tween::Ease::InCubic;
    engine::Ref<engine::RectTransform> pannel;
    engine::Ref<engine::GameObject> blocker;

    bool IsStatic() const { return false; }

    void ShowPannel(bool param, bool use_tween = true);
    void OpenSettingsPannel() { ShowPannel(!pannel_shown, true); }
    void ActivatePanelObjects(bool param);
    void Show(bool param);
    void OnBlockerClick();
    void EscPressed(engine::KeyCode k);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Event<bool> s_onSettingsShown;
    /// Resumes time and sound.
    void Release();
    engine::tween::Tween m_tween;
    bool m_holdsPause = false;
};
