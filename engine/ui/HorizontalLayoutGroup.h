#pragma once
// Children in a row, left to right.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 0; }
};

} // namespace engine
