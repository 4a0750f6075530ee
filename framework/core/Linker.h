#pragma once
// Empty subclasses under the names that scene and asset data use for framework types; they behave exactly as
// their bases.
#include "framework/core/KWBSettingsData.h"
#include "framework/core/ServiceFade.h"

namespace KWB::Linker {

/// The authoring tools' settings record (never read by the game).
struct EditorKWBSettingsData {};
/// The concrete class of the "ProjectSettings" asset.
struct ProjectSettingsContainer : KWB::KWBSettingsData {};
/// The fade cover as the "FadeScreen" template names it.
class ServiceFade : public KWB::ServiceFade {};

} // namespace KWB::Linker
