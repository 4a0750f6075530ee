/*
 * Runs a list of steps on one finger, driven by completion listeners: a step that ends calls
 * StepCompleted, which plays the next place in the list or hands over to AddLoop at the end. The
 * constructor takes the finger, gives it to the steps and installs those listeners. Whether the
 * finger is still held is tracked apart from the reference to it, because a released finger can be
 * handed to another tutorial while this one still points at it.
 */
#include "framework/tutorial/FingerTutorial.h"

#include "engine/animation/Tweens.h"
#include "framework/tutorial/FingerManager.h"
#include "framework/tutorial/FingerUtils.h"

#include <algorithm>

namespace KWB_Tutorials {

FingerTutorial::FingerTutorial() : m_life(std::make_shared<char>(0)) {}

FingerTutorial::FingerTutorial(Step primitive) : FingerTutorial(std::vector<Step>{std::move(primitive)}) {}

FingerTutorial::FingerTutorial(std::vector<Step> array) : FingerTutorial() {
    // Null steps are dropped here, so the loops over the list can dereference each entry without a
    // check.
    array.erase(std::remove(array.begin(), array.end(), nullptr), array.end());
    primitiveList = std::move(array);
    if (primitiveList.empty()) return; // nothing to show: no finger is taken
    firstPrimitive = primitiveList.front();
    finger = engine::Ref<Finger>(FingerManager::GetAvaliableFinger());
    m_holding = finger.isSet();
    for (const Step& s : primitiveList)
        s->SetFinger(finger.get());
    chain();
}

FingerTutorial::~FingerTutorial() {
    if (inert()) return;
    if (m_holding) {
        Stop();
        return;
    }
    killHideTween(); // the finger may serve another tutorial by now: leave it as it is
    for (const Step& s : primitiveList)
        s->Kill();
}

// Listeners are stored in steps and tweens that can outlive this object. The weak pointer lets the
// wrapper skip `fn` once m_life is gone, so the captured `this` is not touched.
std::function<void()> FingerTutorial::guarded(std::function<void()> fn) const {
    return [life = std::weak_ptr<char>(m_life), fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
}

void FingerTutorial::chain() {
    if (primitiveList.size() == 1) {
        firstPrimitive->OnComplete(guarded([this] { Stop(); }));
        return;
    }
    // One listener per step, also for a step listed twice: it moves on from the place it plays at.
    for (TutorialPrimitiveBase* s : distinctSteps())
        s->OnComplete(guarded([this, s] { StepCompleted(s); }));
    lastPrimitive = primitiveList.back();
}

std::vector<TutorialPrimitiveBase*> FingerTutorial::distinctSteps() const {
    std::vector<TutorialPrimitiveBase*> out;
    for (const Step& s : primitiveList)
        if (std::find(out.begin(), out.end(), s.get()) == out.end()) out.push_back(s.get());
    return out;
}

void FingerTutorial::StepCompleted(const TutorialPrimitiveBase* step) {
    // Ignores a completion from any step but the current one, which would otherwise advance the
    // list out of turn.
    if (activePrimitive.get() != step) return; // not the current step
    if (m_activeIndex + 1 >= primitiveList.size()) {
        AddLoop();
        return;
    }
    playStep(m_activeIndex + 1);
}

void FingerTutorial::playStep(std::size_t index) {
    // The index is kept beside the pointer because a step may be listed twice. In A, B, A the
    // pointer alone cannot tell whether B or the end of the list follows A.
    m_activeIndex = index;
    activePrimitive = primitiveList[index];
    activePrimitive->Play();
}

void FingerTutorial::killHideTween() {
    FingerUtils::KillAndClear(hideFingerTween);
}

void FingerTutorial::Play() {
    if (inert()) return;
    killHideTween();
    if (activePrimitive) activePrimitive->Kill();
    // Takes the finger back only if it is free; when another tutorial has it, m_holding stays
    // false and a later Stop does not release it.
    if (Finger* f = finger.get(); f && !m_holding && f->isAvaliable()) {
        f->Ocupy(); // played again after it ended: the finger is not handed out while it plays
        m_holding = true;
    }
    playStep(0);
    // Pause sets the animation speed to 0, so a restart has to set it back to 1.
    if (Finger* f = finger.get()) f->Resume();
    isPlaying = true;
}

void FingerTutorial::Show() {
    if (inert() || !activePrimitive) return;
    killHideTween();
    if (Finger* f = finger.get()) f->Show();
    activePrimitive->Play();
    isPlaying = true;
}

void FingerTutorial::Hide() {
    if (inert()) return;
    if (Finger* f = finger.get()) f->Hide();
    if (activePrimitive) activePrimitive->Kill();
    killHideTween(); // one hidden-state tween at a time
    // The tween works on a copy, so a listener set while hidden is picked up by the next Hide.
    TweenCallback update = onUpdateCallback;
    hideFingerTween = DummyTween(FingerUtils::INFINITY_);
    hideFingerTween.WithLoops(-1).WithEase(engine::tween::Ease::Linear).OnUpdate(guarded([update] {
        update();
    }));
    isPlaying = false;
}

void FingerTutorial::Pause() {
    if (inert()) return;
    killHideTween();
    if (activePrimitive) activePrimitive->Pause();
    if (Finger* f = finger.get()) f->Pause();
    isPlaying = false;
}

void FingerTutorial::NextStep() {
    if (inert()) return;
    killHideTween();
    // Completing the step runs its listeners, and the one installed by chain moves the tutorial
    // on.
    if (activePrimitive) activePrimitive->Complete();
}

void FingerTutorial::Stop() {
    if (inert()) return;
    killHideTween();
    for (const Step& s : primitiveList)
        s->Kill();
    releaseFinger();
    isPlaying = false;
}

void FingerTutorial::releaseFinger() {
    // Without the m_holding check a second Stop could free and hide a finger that now serves
    // another tutorial.
    if (Finger* f = finger.get(); f && m_holding) f->Release();
    m_holding = false;
}

void FingerTutorial::AddLoop() {
    // Counts passes still to play: 3 becomes 2, then 1, each starting a new pass, then 0, which
    // ends after three passes. A start value of 0 drops to -1 and ends after the first. The field
    // itself is used up by this.
    loops -= 1;
    if (loops >= 1) {
        playStep(0);
        return;
    }
    if (activePrimitive) activePrimitive->Kill();
    Complete();
}

void FingerTutorial::Complete() {
    killHideTween();
    releaseFinger();
    // Iterates over a copy, since a listener may call OnComplete and grow the original vector.
    const TweenCallbacks list = OnCompleteCallbacks;
    for (const TweenCallback& cb : list)
        cb();
    isPlaying = false;
}

FingerTutorial& FingerTutorial::OnComplete(TweenCallback callback) {
    OnCompleteCallbacks.push_back(std::move(callback));
    return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(TweenCallback callback) {
    // Once per step, also for a step listed twice: the listener runs once per update.
    for (TutorialPrimitiveBase* s : distinctSteps())
        s->OnUpdate(callback);
    onUpdateCallback = std::move(callback);
    return *this;
}

FingerTutorial& FingerTutorial::OnStepComplete(TweenCallback) {
    return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int n) {
    loops = n;
    return *this;
}

} // namespace KWB_Tutorials
