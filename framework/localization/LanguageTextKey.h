#pragma once
// Keeps the text element on its object translated by key while enabled; the text it was authored with is the
// default for a missing key.
#include "engine/core/Behaviour.h"
#include "framework/localization/Languages.h"

#include <string>

namespace KWB::Localization {

class LanguageTextKey : public engine::Behaviour {
public:
    std::string text_key;
    std::string defaultValue;

    /// Translates now (the argument is ignored).
    void Refresh(Languages::Language any_lang = Languages::Language::None);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace KWB::Localization
