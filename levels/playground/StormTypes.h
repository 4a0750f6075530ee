#pragma once
/// Registers the slime level's balls and lamp posts and the tornado level's boxes, small tornadoes and
/// generator.
void RegisterStormTypes();
