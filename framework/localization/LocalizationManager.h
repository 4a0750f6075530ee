#pragma once
// The framework's current language. Only the query the scene loader needs is here so far: the saved choice
// ("CurrentLanguage") when it names a language, else the device language when it is one of ours, else
// English.
#include "framework/localization/Languages.h"

namespace KWB {

class LocalizationManager {
public:
    static Languages::Language GetLanguage();
};

} // namespace KWB
