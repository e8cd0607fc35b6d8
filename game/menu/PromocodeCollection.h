#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

// The promo-code list of the main menu: checks typed codes, shows the last code of the list and
// puts it on the clipboard.
class PromocodeCollection : public zv::Component {
public:
    zv::Ref<zv::Text> _promocodeText;     // shows the last code
    std::vector<std::string> _promocode;  // the valid codes; the last one is shown and copied
    zv::Ref<zv::GameObject> _copyNotice;  // shown once the code is on the clipboard

    // Writes the last code into _promocodeText.
    void Start() override;

    // Whether some code of the list equals `promocode`, both in lower case.
    bool CheckPromocode(std::string_view promocode) const;
    // Puts the last code on the system clipboard; the notice shows only when the clipboard took it.
    void CopyPromoCode();
};
