/*
 * Resolves layer names through the running engine's Physics2D, so results follow its current
 * names, and folds several names into one mask.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"

namespace zv {

int LayerMask::NameToLayer(std::string_view name) {
    return Physics2D::Get().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Physics2D::Get().LayerToName(layer);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[LayerMask::GetMask] No layer is named '{}'", name);
            continue;
        }
        // Repeated names change nothing; layers 4 and 5 give 0x30.
        mask = mask | Layer(layer);
    }
    return mask;
}

}  // namespace zv
