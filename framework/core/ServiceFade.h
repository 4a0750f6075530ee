#pragma once
// The full-screen fade cover on the service canvas, made from the template "FadeScreen" as the canvas's first
// child. It starts hidden, is active while it covers anything and inactive once it is fully transparent after
// a fade. One fade runs at a time, at constant speed in unscaled time; a new fade (or SetAlpha) interrupts
// the running one, whose callback then runs at once. Receivers hear when the screen begins to darken (target
// above 0.9) and when it is fully visible again (target below 0.01); without a template they are told at the
// thresholds 0.99 and 0.1 and the callback runs at once.
#include "engine/core/Delegate.h"
#include "engine/core/IEnumerator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "framework/core/AgentObject.h"
#include "framework/core/IFadeCallbackReceiver.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Graphic;
} // namespace engine

namespace KWB {

class ServiceFade : public AgentObject<ServiceFade> {
public:
    using Action = engine::Delegate<void()>;

    /// A fade of the cover's alpha towards `alpha` at `multiplier` alpha units per second of unscaled time.
    class FadeJob : public engine::IEnumerator {
    public:
        FadeJob(engine::CanvasGroup* target, float alpha, float duration, Action callback);
        bool MoveNext() override;

        float multiplier = 0;
        float alpha = 0;
        engine::Ref<engine::CanvasGroup> target;
        Action callback;
        engine::Coroutine job;
    };

    /// Fades to `target_alpha` over `duration` seconds in the default colour; the handle, or empty when done.
    static engine::Coroutine FadeScreen(float target_alpha, float duration, Action callback);
    /// The same in `background_color`; fully transparent black stands for the default colour.
    static engine::Coroutine FadeScreen(float target_alpha, float duration, Action callback,
                                        engine::Color background_color);
    /// Makes the cover, interrupts a running fade and sets the alpha at once (no receivers, no activation).
    static void SetAlpha(float target_alpha);
    /// Reads the cover's template and starts decoding its pictures on worker threads, without making the
    /// cover (so making it on first use is quick). Nothing when the cover exists or there is no template.
    static void Prepare();
    /// Activates or deactivates the cover's recorded children (the loading pieces) when the cover exists.
    static void ShowLoadingUI();
    static void HideLoadingUI();

    /// Appends the receiver unless it is registered. @warning A receiver that is not an engine object must be
    /// removed before it is destroyed; engine objects are dropped once destroyed.
    static void AddReceiver(IFadeCallbackReceiver* receiver);
    /// Removes the receiver.
    static void RemoveReceiver(IFadeCallbackReceiver* receiver);
    /// Removes every receiver of type T.
    template <class T> static void RemoveReceiver() {
        std::erase_if(receivers(), [](const Receiver& r) { return dynamic_cast<T*>(r.receiver) != nullptr; });
    }
    /// The first live receiver of type T, or null.
    template <class T> static T* FindReceiver() {
        for (const Receiver& r : receivers())
            if (r.live())
                if (auto* t = dynamic_cast<T*>(r.receiver)) return t;
        return nullptr;
    }
    /// Tells every receiver, in registration order, each guarded.
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();

    /// FadeScreen(open ? 0 : 1, fade_time, callback).
    static engine::Coroutine SceneTransition(bool open, Action callback, float fade_time);
    /// Does nothing.
    static engine::Coroutine SceneTransition(bool open, Action callback, float fade_time,
                                             engine::CanvasGroup* group);

    /// The running fade, or null.
    static std::shared_ptr<FadeJob> fadeJob();
    engine::CanvasGroup* fade_group() const { return m_fadeGroup.get(); }
    engine::Graphic* background() const { return m_background.get(); }
    engine::Color default_color() const { return m_defaultColor; }
    const std::vector<engine::Ref<engine::GameObject>>& children() const { return m_children; }

    struct Receiver {
        IFadeCallbackReceiver* receiver = nullptr;
        std::shared_ptr<engine::LifeToken> token;
        bool live() const { return !token || token->alive; }
    };
    static std::vector<Receiver>& receivers();

protected:
    void Awake() override;

private:
    static void Interrupt();
    static engine::Coroutine FadeAction(float target, float duration, Action callback, engine::Color colour);

    engine::Ref<engine::CanvasGroup> m_fadeGroup;
    engine::Ref<engine::Graphic> m_background;
    engine::Color m_defaultColor = engine::Color::black();
    std::vector<engine::Ref<engine::GameObject>> m_children;
};

} // namespace KWB
