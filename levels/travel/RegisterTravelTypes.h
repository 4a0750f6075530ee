#pragma once
// The types of the travel levels (one line each, bases first).
void RegisterTravelTypes();
