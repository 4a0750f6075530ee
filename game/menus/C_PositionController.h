#pragma once
// A marker component of the scenes' data, without fields or behaviour.
#include "engine/core/Behaviour.h"

class C_PositionController : public engine::Behaviour {};
