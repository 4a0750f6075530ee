/*
 * Hands LocalizationManager a newly created resource store at start-up, passing None as the
 * language so that no particular one is forced here.
 */
#include "framework/localization/InitLocalization.h"

#include "framework/core/AwakeStatic.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationResources.h"

namespace KWB::Localization {

void InitLocalization::Init() {
    AwakeStatic::Done(typeid(InitLocalization));
    LocalizationManager::Initialize(std::make_unique<LocalizationResources>(), Languages::Language::None);
}

} // namespace KWB::Localization
