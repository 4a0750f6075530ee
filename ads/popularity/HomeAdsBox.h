#pragma once
// The surprise chest of the home-ads scene: swaps the music on entry, ignores taps for a second, opens on a
// tap (once), then goes on to the scene the offer held back, or in a children's game brings out the cards.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/audio/PlayingSound.h"
#include "framework/core/IOrderedView.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace KWB {
class WarningPanel;
}

namespace KWB::PopularNotify {

class HomeChildrenBox;

class HomeAdsBox : public engine::Behaviour, public IOrderedView, public engine::IPointerClickHandler {
public:
    static constexpr float open_box_duration = 1.4f;
    static constexpr float children_box_delay = 1.2f;
    static constexpr float tap_delay = 1;

    engine::Delegate<void()> OnClosed;
    bool isSimulatedTransition = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<HomeChildrenBox> homeChildrenBox;
    engine::Ref<engine::ParticleSystem> confettiClickBox;
    engine::Ref<engine::ParticleSystem> confettiOpenBox;
    float musicVolume = 0.6f;
    std::shared_ptr<engine::AudioClip> musicClip;
    std::shared_ptr<engine::AudioClip> openBoxClip;
    std::shared_ptr<engine::AudioClip> fireworksClip;

    void TryOpenBox();
    void SwitchToNextScene();
    void PlayFireworksSound();
    void AfterOpenChildrenAds();
    void Show();
    void Hide();
    void ShowErrorReadyPanel();
    static void ShowHomeInterstitial();
    static bool IsHomeInterstitialReady() { return true; }

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnVisibilityChanged(bool visible) override { (void)visible; }
    const engine::Object* lifeOwner() const override { return this; }

    /// Scaled game time before which taps are ignored.
    float delayTime() const { return m_delayTime; }

public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayFx(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void HideWarning();
    engine::Ref<engine::AudioSource> m_fxSource;
    float m_delayTime = 0;
    std::vector<Audio::PlayingSound> m_pausedMusics;
    bool m_isSoloMusic = false;
    bool m_left = false;
    engine::Ref<WarningPanel> m_warningPanel;
};

} // namespace KWB::PopularNotify
