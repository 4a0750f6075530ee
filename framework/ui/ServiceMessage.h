#pragma once
// A one-line overlay message made from the template "ServiceMessage" as the last child of the service canvas,
// placed at one of nine screen anchors and shown for a time (game time) or until hidden. It is made once and
// afterwards only activated and deactivated. Without the template it is a bare component that ignores
// everything.
#include "engine/ui/Text.h"
#include "framework/core/AgentObject.h"

#include <string>

namespace KWB {

class ServiceMessage : public AgentObject<ServiceMessage> {
public:
    static constexpr const char* prefab_path = "ServiceMessage";

    /// Shows the message; a positive duration hides it after that many seconds.
    static ServiceMessage* Show(const std::string& message, float duration);
    /// Hides the current message, after `delay` seconds when positive.
    static void Hide(float delay);

    /// Pivot and both anchors at the anchor's corner, edge midpoint or centre of the screen.
    ServiceMessage* SetPosition(engine::TextAnchor anchor);
    ServiceMessage* SetAlligment(engine::TextAnchor anchor);
    ServiceMessage* SetMessage(const std::string& message);
    /// Hides at once; the object stays for the next Show.
    void HideMessage();

    engine::Ref<engine::Text> message;
    bool is_empty_prefab = false;

protected:
    /// Hides `delay` seconds of game time later (a timed call by name).
    void HideDelay(float delay);
};

} // namespace KWB
