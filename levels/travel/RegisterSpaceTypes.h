#pragma once
/// The space level, the sky level and the road cut-scene.
void RegisterSpaceTypes();
