#pragma once
// The final fight's component types.
void RegisterFinalFightTypes();
