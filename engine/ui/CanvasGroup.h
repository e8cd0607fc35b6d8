#pragma once

#include "engine/core/Component.h"

namespace zv {

class GameObject;

// Alpha and interactivity for a whole subtree: alphas multiply down the hierarchy; a group that
// is not interactable disables every control below it; one that does not block raycasts lets
// pointer events through its elements. ignoreParentGroups starts afresh at this group.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        if (interactable_ != on) ++generation_;
        interactable_ = on;
    }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) {
        if (ignoreParentGroups_ != on) ++generation_;
        ignoreParentGroups_ = on;
    }

    // Whether the groups above (and on) the object let its controls be used.
    static bool AllowsInteraction(const GameObject* object);
    // Bumped whenever what AllowsInteraction answers may have changed anywhere (a group changed,
    // came or went, or an object moved to another parent), so controls can keep its answer.
    static unsigned long long Generation() { return generation_; }
    static void NoteHierarchyChanged() { ++generation_; }

    void OnEnable() override { ++generation_; }
    void OnDisable() override { ++generation_; }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    static inline unsigned long long generation_ = 1;
};

}  // namespace zv
