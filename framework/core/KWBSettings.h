#pragma once
// Holds the project settings asset, read once from the resource "ProjectSettings" (code defaults when it is
// missing). Reading it copies static_awake_initialization into AwakeStatic::enabled.
#include "framework/core/KWBSettingsData.h"

#include <memory>

namespace KWB {

class KWBSettings {
public:
    /// The settings object (made on first access; never replaced during a run).
    static const KWBSettingsData& settings();
    /// Whether the settings have been read in this run.
    static bool loaded();
    /// A run-time flag of the service window ("Unlock progress"); not stored.
    static bool isUnlockedProgress;
    /// The asset's asset_bundle_storage_enabled.
    static bool AllowedAssetBundles();
};

} // namespace KWB
