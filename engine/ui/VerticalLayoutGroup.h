#pragma once

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace zv {

// Children one below the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace zv
