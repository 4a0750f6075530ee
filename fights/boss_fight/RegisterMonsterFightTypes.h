#pragma once
// The fight monsters over the lava monster, and their web, vine and small cloud.
void RegisterMonsterFightTypes();
