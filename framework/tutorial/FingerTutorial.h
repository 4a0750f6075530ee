#pragma once
// A hint: an ordered list of steps played one after the other by one finger, the list repeated `loops`
// times, then the completion listeners. The finger is taken at construction (hidden and occupied) and freed
// by Stop or at the end. A tutorial of one step ends by Stop when its step completes (its loop count and
// completion listeners are not used). Hide keeps the update listener ticking; Show replays the current step.
// Without steps or without a finger (no finger template) the tutorial is inert.
#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "framework/tutorial/Finger.h"
#include "framework/tutorial/TutorialPrimitiveBase.h"

#include <memory>
#include <vector>

namespace KWB_Tutorials {

class FingerTutorial {
public:
    using Step = std::shared_ptr<TutorialPrimitiveBase>;

    FingerTutorial();
    explicit FingerTutorial(std::vector<Step> array);
    explicit FingerTutorial(Step primitive);
    FingerTutorial(const FingerTutorial&) = delete;
    FingerTutorial& operator=(const FingerTutorial&) = delete;
    /// Stops the tutorial (no completion listener runs).
    ~FingerTutorial();

    std::vector<Step> primitiveList;
    Step firstPrimitive, lastPrimitive, activePrimitive;
    engine::Ref<Finger> finger;
    /// How many times the step list plays (0 or less: once).
    int loops = 1;
    bool isPlaying = false;
    TweenCallbacks OnCompleteCallbacks;
    TweenCallback onUpdateCallback;
    engine::tween::Tween hideFingerTween;

    /// Plays from the first step.
    void Play();
    /// Shows a hidden tutorial again, replaying its current step; nothing before the first Play.
    void Show();
    /// Hides the finger and kills the current step; the update listener goes on every frame.
    void Hide();
    void Pause();
    /// Frees the finger without running the completion listeners.
    void Stop();
    /// Completes the current step at once, which starts the next one.
    void NextStep();

    FingerTutorial& OnComplete(TweenCallback callback);
    /// Adds the listener to every step and keeps it for the hidden state.
    FingerTutorial& OnUpdate(TweenCallback callback);
    FingerTutorial& OnStepComplete(TweenCallback callback);
    FingerTutorial& SetLoops(int loops);
    bool IsPlaying() const { return isPlaying; }

    /// Expires when the tutorial is destroyed (FingerManager's registry).
    std::weak_ptr<const void> life() const { return m_life; }

private:
    bool inert() const { return primitiveList.empty() || !finger.isSet(); }
    void chain();
    /// The steps in list order, each once.
    std::vector<TutorialPrimitiveBase*> distinctSteps() const;
    void StepCompleted(const TutorialPrimitiveBase* step);
    void playStep(std::size_t index);
    void AddLoop();
    void Complete();
    void killHideTween();
    /// Frees the finger when this tutorial still holds it.
    void releaseFinger();
    /// Runs `fn` only while this tutorial exists.
    std::function<void()> guarded(std::function<void()> fn) const;

    std::shared_ptr<char> m_life;
    std::size_t m_activeIndex = 0; ///< the place in the list of the current step
    bool m_holding = false;        ///< the finger is occupied for this tutorial
};

} // namespace KWB_Tutorials
