#pragma once
// One recorded call on a fake Java class or object.
#include "engine/android/Value.h"

#include <string>
#include <vector>

namespace engine::android {

struct JavaCall {
    std::string method; ///< "<init>" for a constructor, "get:name"/"set:name" for fields
    std::vector<Value> args;
};

} // namespace engine::android
