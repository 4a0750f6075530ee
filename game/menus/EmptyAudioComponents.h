#pragma once
// Audio components kept for scene data; they have no data and no behaviour.
#include "engine/core/Behaviour.h"

class AudioManager : public engine::Behaviour {};
class AudioManger8 : public engine::Behaviour {};
