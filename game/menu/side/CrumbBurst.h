#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <vector>

// A puff of crumbs that fly out from the middle and fade, played each time its object is shown.
class CrumbBurst : public zv::Component {
public:
    std::vector<zv::Ref<zv::Image>> pieces;
    // Reference pixels a crumb flies, and seconds it takes.
    float distance = 150.0f;
    float seconds = 0.5f;

    void OnEnable() override;
};
