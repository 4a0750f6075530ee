#pragma once
// A scene button shown only while an update of the app is known (Android); a click opens the app's store
// page.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

namespace KWB {

class UpdateAppButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& e) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void VersionChecked(std::string version);
    bool m_subscribed = false;
};

} // namespace KWB
