#include "framework/ui/ServiceMessage.h"

namespace KWB {

ServiceMessage* ServiceMessage::Show(const std::string& text, float duration) {
    (void)duration; // the bare message has no timed hide
    CheckAgent();
    ServiceMessage* m = agent();
    if (!m) return nullptr;
    m->message = text;
    m->shown = true;
    return m;
}

void ServiceMessage::Hide(float) {
    if (ServiceMessage* m = agent()) m->HideMessage();
}

ServiceMessage& ServiceMessage::SetPosition(engine::TextAlign anchor) {
    position = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(engine::TextAlign anchor) {
    alignment = anchor;
    return *this;
}

ServiceMessage& ServiceMessage::SetMessage(const std::string& text) {
    message = text;
    return *this;
}

} // namespace KWB
