/*
 * Shows one shared message, held by the agent, for a set time or until it is hidden. When no
 * prefab can be found, a bare component stands in, marked `is_empty_prefab`; the methods test that
 * mark and do nothing visible, so callers can still chain calls on the result.
 */
#include "framework/ui/ServiceMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace KWB {

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
    if (!agent() && !CheckUIAgent(prefab_path, false)) {
        ServiceMessage* bare = ServiceContainer::AddComponent<ServiceMessage>();
        bare->is_empty_prefab = true;
        return bare;
    }
    ServiceMessage* m = agent();
    if (!m || m->is_empty_prefab) return m;
    m->gameObject()->SetActive(true);
    m->SetMessage(text);
    // Drops the timer of the previous message, which would otherwise hide the new one early. With
    // a duration of 0 or less no new timer is set.
    m->CancelInvoke("HideMessage");
    if (duration > 0) m->HideDelay(duration);
    return m;
}

void ServiceMessage::Hide(float delay) {
    ServiceMessage* m = agent();
    if (!m || m->is_empty_prefab) return;
    if (delay > 0)
        m->HideDelay(delay);
    else
        m->HideMessage();
}

void ServiceMessage::HideDelay(float delay) {
    Invoke("HideMessage", delay);
}

void ServiceMessage::HideMessage() {
    if (!is_empty_prefab) gameObject()->SetActive(false);
}

ServiceMessage* ServiceMessage::SetPosition(engine::TextAnchor anchor) {
    if (is_empty_prefab || !message) return this;
    int n = static_cast<int>(anchor);
    // Reads the anchor as a 3 by 3 grid, row by row from the top. Value 5 gives column 2 and row
    // 1, so the point is (1, 0.5): right edge, middle height.
    engine::Vector2 point{static_cast<float>(n % 3) * 0.5f, 1 - static_cast<float>(n / 3) * 0.5f};
    auto* rt = message->rectTransform();
    // Pivot and both anchors share the point, so the text box sits against that spot of its
    // parent.
    rt->pivot(point);
    rt->anchorMin(point);
    rt->anchorMax(point);
    return this;
}

ServiceMessage* ServiceMessage::SetAlligment(engine::TextAnchor anchor) {
    if (!is_empty_prefab && message) message->alignment(anchor);
    return this;
}

ServiceMessage* ServiceMessage::SetMessage(const std::string& text) {
    if (!is_empty_prefab && message) message->text(text);
    return this;
}

} // namespace KWB
