#pragma once

#include "engine/core/Component.h"

// Removes the account keys of older versions, once the profile service has loaded (so the
// profile's one-time take-over of those keys has read them first): "email", "password",
// "Autorization" and "Nickname" are deleted and "Age" is set to 0. A profile that does not load
// in time leaves them alone.
class ClearProfilePrefs : public zv::Component {
public:
    void Start() override;
};
