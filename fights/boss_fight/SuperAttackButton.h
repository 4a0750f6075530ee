#pragma once
// The button of super attack 1.
#include "fights/boss_fight/SuperButton.h"

class SuperAttackButton : public SuperButton<SuperAttackButton> {};
