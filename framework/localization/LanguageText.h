#pragma once
// Keeps the text element on its object translated for one fixed alias while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "framework/localization/Languages.h"

class LanguageText : public engine::Behaviour {
public:
    enum class AliasNames { play_btn = 0 };

    AliasNames alias = AliasNames::play_btn;

    /// Translates now (the argument is ignored); a missing key shows "####".
    void Refresh(KWB::Languages::Language any_lang = KWB::Languages::Language::None);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

ENGINE_ENUM_NAMES(LanguageText::AliasNames, {LanguageText::AliasNames::play_btn, "play_btn"});
