#pragma once
/// Registers the city hazards of the meteor, stone, robot, water, spider and clesh levels, their figures and
/// their generators.
void RegisterHazardTypes();
