#pragma once
// A one-line overlay message at one of nine screen anchors. So far the bare form only (no overlay template):
// it keeps its text, anchor and alignment and shows nothing.
#include "engine/render/RenderDevice.h"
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

    ServiceMessage& SetPosition(engine::TextAlign anchor);
    ServiceMessage& SetAlligment(engine::TextAlign anchor);
    ServiceMessage& SetMessage(const std::string& message);
    void HideMessage() { shown = false; }

    std::string message;
    engine::TextAlign position = engine::TextAlign::MiddleCenter;
    engine::TextAlign alignment = engine::TextAlign::UpperLeft;
    bool shown = false;
    bool is_empty_prefab = true;
};

} // namespace KWB
