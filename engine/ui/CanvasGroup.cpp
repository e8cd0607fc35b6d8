/*
 * Decides whether controls may be used by climbing the hierarchy and reading enabled canvas
 * groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace zv {

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->Parent()) {
        for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Tested before ignoreParentGroups_, so a group that shuts out its parents can still
            // refuse for itself.
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) return true;
        }
    }
    return true;
}

}  // namespace zv
