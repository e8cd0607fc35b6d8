#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zv {
class Transform;
}

namespace Assets::Src::Scripts::Zorb_Run {

// A piece of the road; the next one is laid at its right end.
class Road final : public zv::Component {
public:
    zv::Ref<zv::Transform> LeftBorder, RightBorder;  // markers at the piece's ends
};

}  // namespace Assets::Src::Scripts::Zorb_Run
