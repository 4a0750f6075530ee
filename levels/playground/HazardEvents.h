#pragma once
// The point events of the city hazards and missiles, which the in-level display counts: each class holds its
// own events.
#include "levels/playground/BombMissile.h"
#include "levels/playground/Boxes.h"
#include "levels/playground/LampPosts.h"
#include "levels/playground/LittleOsa_controller.h"
#include "levels/playground/SlimeBall_controller.h"
#include "levels/playground/Strike_ball_controller.h"
