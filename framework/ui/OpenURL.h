#pragma once
// A click component that opens `URL` through the engine's safe URL opener (http, https and market links
// only).
#include "framework/ui/PointerClickBase.h"

#include <string>

namespace KWB {

class OpenURL : public PointerClickBase {
public:
    /// The address opened when the scene sets none (a setting; empty opens nothing).
    static std::string defaultURL;

    std::string URL = defaultURL;
    void Click(engine::PointerEventData* eventData = nullptr) override;
};

} // namespace KWB
