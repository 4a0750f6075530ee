/*
 * Runs the chest from entry to exit. Awake takes over the music and Start arms the tap delay; the
 * accepted tap plays the opening and schedules the next step by method name. That step either
 * shows the children's cards or leaves through SwitchToNextScene, which gives the music back and
 * picks the way out.
 */
#include "ads/popularity/HomeAdsBox.h"

#include "ads/mediation/AdsManager.h"
#include "ads/popularity/HomeChildrenAdsData.h"
#include "ads/popularity/HomeChildrenBox.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioStreamContainer.h"
#include "framework/core/OrderedViewsManager.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/ui/WarningPanel.h"

#include <limits>

namespace KWB::PopularNotify {

void HomeAdsBox::Awake() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    source->loop(false);
    m_fxSource = engine::Ref<engine::AudioSource>(source);
    if (auto* music = AudioController::GetGroup(StreamGroup::MUSIC)) {
        // Pausing comes before the box starts its own track, so that track does not land in the
        // list of sounds to resume on leaving.
        for (auto& sound : music->GetAllPlaying()) {
            sound.Pause(true);
            m_pausedMusics.push_back(sound);
        }
        // The solo state is remembered here and put back in SwitchToNextScene.
        m_isSoloMusic = music->Solo();
        music->Solo(false);
    }
    if (musicClip) AudioController::PlaySound(musicClip, StreamGroup::MUSIC, musicVolume, true);
}

void HomeAdsBox::Start() {
    OrderedViewsManager::AddView(static_cast<IOrderedView*>(this), 0);
    m_delayTime = engine::Time::time() + tap_delay;
    if (HomeChildrenAdsData::isChildrenGame() && homeChildrenBox) homeChildrenBox->InitAds();
    if (animator) animator->SetTrigger("NewChest");
}

void HomeAdsBox::OnDestroy() {
    OrderedViewsManager::RemoveView(this);
}

void HomeAdsBox::OnPointerClick(engine::PointerEventData& e) {
    (void)e;
    // The comparison is strict: with a start at 12.0 and a delay of 1, a tap at 13.0 is still
    // ignored.
    if (!(m_delayTime < engine::Time::time())) return;
    TryOpenBox();
    // No game time exceeds the largest float, so every later tap fails the test above.
    m_delayTime = std::numeric_limits<float>::max();
}

void HomeAdsBox::PlayFx(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
    if (!clip || !m_fxSource) return;
    auto* fx = AudioController::GetGroup(StreamGroup::FX);
    m_fxSource->clip(clip);
    m_fxSource->loop(loop);
    // This source is played directly, so the mute state of the FX group is copied at each start.
    m_fxSource->mute(fx && fx->IsMuted());
    m_fxSource->Play();
}

void HomeAdsBox::HideWarning() {
    if (m_warningPanel.alive()) m_warningPanel->HideMessage();
    m_warningPanel = {};
}

void HomeAdsBox::TryOpenBox() {
    // Drops a pending call of the same name, so the chest does not open a second time.
    CancelInvoke("TryOpenBox");
    HideWarning();
    // A failure in animation or sound is only logged, because the step scheduled below must still
    // happen or the player would be stuck at the chest.
    try {
        if (animator) animator->SetTrigger("OpenChest");
        PlayFx(openBoxClip, false);
        // The fireworks start when the opening clip ends, or with no delay if there is none. In an
        // ordinary game a clip of 2 s outlasts the 1.4 s to the exit, whose CancelInvoke then
        // drops them.
        Invoke("PlayFireworksSound", openBoxClip ? openBoxClip->length() : 0.f);
    } catch (const std::exception& e) {
        Utils::LogException(e, "Open Ads Box");
    }
    if (HomeChildrenAdsData::isChildrenGame())
        Invoke("AfterOpenChildrenAds", children_box_delay);
    else
        Invoke("SwitchToNextScene", open_box_duration);
    if (confettiClickBox) confettiClickBox->Play();
}

void HomeAdsBox::PlayFireworksSound() {
    PlayFx(fireworksClip, true);
}

void HomeAdsBox::AfterOpenChildrenAds() {
    if (animator) animator->SetTrigger("CloseChest");
    if (confettiOpenBox) confettiOpenBox->Play();
    // Nothing is scheduled from here on: the box stays until SwitchToNextScene is called.
    if (homeChildrenBox) homeChildrenBox->Show();
}

void HomeAdsBox::SwitchToNextScene() {
    // Without a name this cancels all pending calls of the box, including a fireworks start still
    // waiting.
    CancelInvoke();
    if (m_left) return; // one way out
    m_left = true;
    if (OnClosed) OnClosed();
    if (musicClip) AudioController::StopSound(musicClip->name(), StreamGroup::MUSIC);
    // The held sounds resume only after the box's own track has been told to stop; each handle is
    // released once it is running again.
    for (auto& sound : m_pausedMusics) {
        sound.Pause(false);
        sound.Dispose();
    }
    m_pausedMusics.clear();
    if (auto* music = AudioController::GetGroup(StreamGroup::MUSIC)) music->Solo(m_isSoloMusic);
    HideWarning();
    // A simulated transition hides this object through a callback and does not look up a suspended
    // scene.
    if (isSimulatedTransition) {
        SceneManagement::SceneLoaderBase::SimulateTransition({this, &HomeAdsBox::Hide},
                                                             &HomeAdsBox::ShowHomeInterstitial);
        return;
    }
    const std::string target = SceneManagement::SceneLoaderBase::GetSuspendedSceneName();
    if (target.empty()) {
        // Entered without an offer (a direct start): the first scene follows.
        engine::Log::Warning("HomeAdsBox: no scene is waiting; the first scene follows");
        SceneManagement::SceneLoaderBase::SwithToFirstScene();
        return;
    }
    SceneManagement::SceneLoaderBase::SwitchToScene(target);
}

void HomeAdsBox::Show() {
    gameObject()->SetActive(true);
}

void HomeAdsBox::Hide() {
    gameObject()->SetActive(false);
}

void HomeAdsBox::ShowErrorReadyPanel() {
    const bool russian = LocalizationManager::GetLanguage() == Languages::Language::Russian;
    WarningPanel* panel =
        WarningPanel::Show(russian ? "Ой, нужно подождать." : "Oh, you need to wait.", false, true);
    // The handle is kept so that opening or leaving can take the panel down.
    m_warningPanel = engine::Ref<WarningPanel>(panel);
}

void HomeAdsBox::ShowHomeInterstitial() {
    AdsManager::ShowInterstitial(true);
}

} // namespace KWB::PopularNotify
