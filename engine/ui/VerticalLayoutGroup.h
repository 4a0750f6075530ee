#pragma once
// Children in a column, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
protected:
    int axis() const override { return 1; }
};

} // namespace engine
