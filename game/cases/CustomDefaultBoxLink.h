#pragma once

#include "engine/core/Ref.h"
#include "game/cases/CustomDefaultBox.h"
#include "game/cases/CustomDefaultBoxSeam.h"

// The custom case editor of the main menu behind the profile panels' seam. It holds the editor
// weakly: once the menu is gone the calls set up and show nothing.
class CustomDefaultBoxLink : public Assets::Scripts::ICustomDefaultBox {
public:
    explicit CustomDefaultBoxLink(CustomDefaultBox* box) : box_(box) {}

    bool RenewalCustomAvatar() override { return box_ && box_->RenewalCustomAvatar(); }
    bool RenewalCustomBG() override { return box_ && box_->RenewalCustomBG(); }
    void RenewalStartCustomAvatar() override {
        if (box_) box_->RenewalStartCustomAvatar();
    }
    void RenewalStartCustomBG() override {
        if (box_) box_->RenewalStartCustomBG();
    }

private:
    zv::Ref<CustomDefaultBox> box_;
};
