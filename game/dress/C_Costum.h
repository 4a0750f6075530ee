#pragma once
// Two sleeves of a costume, shown by EnableRucava.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class C_Costum : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rucavL;
    engine::Ref<engine::GameObject> rucavR;

    /// Activates both sleeves.
    void EnableRucava();
};
