#pragma once
// Makes the hint fingers from the template "FingerTutorial/Prefabs/FingerPrefab" and hands them out. Fingers
// belong to the scene they were made in: a finger whose object is gone is dropped from the list when met.
// A released finger is reused before a new one is made. On first use the template is loaded and the finger
// animation lengths are measured; without the template no finger is made (tutorials stay inert).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/tutorial/Finger.h"

#include <memory>
#include <vector>

namespace KWB_Tutorials {
class FingerTutorial;
}

class FingerManager {
public:
    static inline const char* const kPrefabPath = "FingerTutorial/Prefabs/FingerPrefab";

    /// A free finger (occupied for the caller), or null without the template.
    static KWB_Tutorials::Finger* GetAvaliableFinger();
    /// A new finger from the template, occupied and hidden; null without the template.
    static KWB_Tutorials::Finger* CreateNewFinger();
    /// Registers a tutorial for KillAll; it drops out once destroyed.
    static void Add(KWB_Tutorials::FingerTutorial& finger);
    /// Stops every registered tutorial that still exists and forgets them.
    static void KillAll();

    static const std::shared_ptr<engine::GameObject>& fingerPrefab();
    static const std::vector<engine::Ref<KWB_Tutorials::Finger>>& fingerList();

private:
    static void EnsureInit();
};
