/*
 * Start and Update run the inherited layer steps first, then the clouds' step; stopping freezes
 * both, since Update returns before either.
 */
#include "levels/scenery/ParalaxBackground.h"

#include "levels/scenery/CloudsControler.h"

void ParalaxBackground::Awake() {
    s_instance = this;
}

void ParalaxBackground::OnDestroy() {
    // An older backdrop destroyed late must not clear a newer one's registration.
    if (s_instance.get() == this) s_instance.reset();
}

void ParalaxBackground::Start() {
    StartPlans();
    if (Clouds) Clouds->Init();
}

void ParalaxBackground::Update() {
    if (!canMoove) return;
    if (goBack)
        MovePlansBack();
    else
        MovePlans();
    if (Clouds) Clouds->Process();
}

void ParalaxBackground::SetUp(BackGroundColor) {
    if (Sky) Sky->sprite(BlueSky);
}
