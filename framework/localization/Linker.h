#pragma once
// Scene-data subclasses of the language controls; they behave exactly as their bases.
#include "framework/localization/LanguageTextKey.h"
#include "framework/localization/SlidingPanel.h"
#include "framework/ui/LinkerWarning.h"

namespace KWB::Linker {

class LanguageTextKey : public KWB::Localization::LanguageTextKey {
public:
    LinkerWarning lm;
};
class SlidingPanel : public KWB::Localization::SlidingPanel {
public:
    LinkerWarning lm;
};

} // namespace KWB::Linker
