#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <span>

class CrumbBurst;

// The bread on the profile panel: "just a picture", yet every tap knocks crumbs off it, and at
// some counts the bread talks back, gets locked away, vanishes and comes back. The count is kept
// under "BreadClicksCount" and starts over after the last original message. Fields are scene data.
class BreadClicker : public zv::Component {
public:
    zv::Ref<zv::GameObject> _infoWindow;
    zv::Ref<zv::Text> _infoWindowText;
    zv::Ref<zv::Image> breadImage;
    // The closed box, the opened box and its lid.
    zv::Ref<zv::GameObject> breadBox, breadBoxOpen, breadBoxHandle;
    // The crumbs' object and their burst, restarted by each tap.
    zv::Ref<zv::GameObject> breadCrumbs;
    zv::Ref<CrumbBurst> crumbs;

    // The bread's button.
    void OnBreadClicked();
    void HideBreadBox();

    enum class Effect { None, ShowBox, OpenBox, HideBread, RestoreBread, StartOver };
    struct Step {
        std::int32_t count;
        Effect effect;
        const char* message;  // empty: none
    };
    // What the count after a tap does; counts between the steps do nothing beyond the crumbs.
    static std::span<const Step> Steps();

    static constexpr const char* kClicksKey = "BreadClicksCount";

private:
    void Apply(Effect effect);
};
