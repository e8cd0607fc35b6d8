#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows the profile's nickname in a label when it starts.
class ProfileNickname : public zv::Component {
public:
    zv::Ref<zv::Text> profileNickname;

    void Start() override;
};
