#pragma once

#include "engine/core/EngineSystem.h"

#include <memory>

namespace Assets::Scripts {

// What the profile panels ask of the custom case editor for the custom avatar and background:
// the pictures come from addresses the player typed there, downloaded in the background.
class ICustomDefaultBox {
public:
    virtual ~ICustomDefaultBox() = default;
    // Sets up the custom avatar (background) from the picture previewed from the address the
    // player entered; the hub then takes the price and stores the choice (-5). False, with
    // nothing set up, when no picture was previewed: then nothing may be paid.
    virtual bool RenewalCustomAvatar() = 0;
    virtual bool RenewalCustomBG() = 0;
    // Shows the stored custom avatar (background) again, loading it from its stored address.
    virtual void RenewalStartCustomAvatar() = 0;
    virtual void RenewalStartCustomBG() = 0;
};

// The one place where the profile panels reach the custom avatar and background. The custom case
// editor installs itself here; until then the custom avatar and background buttons log and change
// nothing (nothing is paid), and a stored custom choice shows avatar 0 / background 0 for the run
// without forgetting the choice. One per engine.
class CustomDefaultBoxSeam : public zv::EngineSystem {
public:
    static CustomDefaultBoxSeam& Get();

    void Install(std::shared_ptr<ICustomDefaultBox> box) { box_ = std::move(box); }
    // Nullptr, with a warning naming `caller`, while none is installed.
    ICustomDefaultBox* Box(const char* caller) const;

private:
    std::shared_ptr<ICustomDefaultBox> box_;
};

}  // namespace Assets::Scripts
