#pragma once
// The training fight's component types.
void RegisterTrainingTypes();
