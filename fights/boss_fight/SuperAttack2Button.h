#pragma once
// The button of super attack 2.
#include "fights/boss_fight/SuperButton.h"

class SuperAttack2Button : public SuperButton<SuperAttack2Button> {};
