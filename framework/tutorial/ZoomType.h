#pragma once
// Whether a zooming step spreads or pinches; the name builds the animation name ("Zoom_In").
#include "engine/core/EnumNames.h"

enum class ZoomType : int { In = 0, Out = 1 };

ENGINE_ENUM_NAMES(ZoomType, {ZoomType::In, "In"}, {ZoomType::Out, "Out"});
