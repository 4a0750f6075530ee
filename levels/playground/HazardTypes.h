#pragma once
/// Registers the city hazards of the meteor, stone, robot, water, spider and clesh levels, the standalone
/// figures and the meteor, spider and water generators.
void RegisterHazardTypes();
