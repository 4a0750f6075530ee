#pragma once
// A toggle that selects one language. For a language the project does not offer it hides itself. The toggle
// of the current language is switched on at its first frame without setting the language again.
#include "framework/localization/Languages.h"
#include "framework/ui/ToggleButton.h"

namespace KWB::Localization {

class LangToggle : public ToggleButton {
public:
    LangToggle() { center_pivot = true; }

    Languages::Language lang = Languages::Language::None;
    bool initialized = false;

    void OnValueChanged(bool param) override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace KWB::Localization
