/*
 * Lays children out in a row or a column with the same code: the vertical flag picks the main
 * axis, and the other one is the cross axis. MainAxis shares the length among the children,
 * CrossSize fits each one across, and Arrange turns the results into positions. PreferredSize
 * reports how large the group itself would like to be. Widths are settled before heights, because
 * the height of wrapped text depends on its width.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/LayoutEngine.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace zv {
namespace {
float On(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

// Where the group does not control an axis, the child's current size stands and width is ignored.
float HorizontalOrVerticalLayoutGroup::Base(const RectTransform& child, int axis, float width) const {
    return control_[axis] ? LayoutEngine::Preferred(*child.gameObject(), axis, width)
                          : On(child.size(), axis);
}

float HorizontalOrVerticalLayoutGroup::CrossSize(const RectTransform& child, int axis, float inner,
                                                 float width) const {
    if (!control_[axis]) return On(child.size(), axis);
    const GameObject& o = *child.gameObject();
    const float min = LayoutEngine::Min(o, axis);
    if (expand_[axis] || LayoutEngine::Flexible(o, axis) > 0.0f) return std::max(min, inner);
    // The upper bound is raised to at least min, as std::clamp requires. With a minimum of 50 and
    // only 30 inside, the child gets 50 and overflows.
    return std::clamp(LayoutEngine::Preferred(o, axis, width), min, std::max(min, inner));
}

std::vector<HorizontalOrVerticalLayoutGroup::Slot> HorizontalOrVerticalLayoutGroup::MainAxis(
    const std::vector<RectTransform*>& children, float inner, const std::vector<float>& widths) const {
    const int axis = vertical_ ? 1 : 0;
    const size_t n = children.size();
    std::vector<float> pref(n), min(n), flex(n);
    float sumPref = 0.0f, sumMin = 0.0f, sumFlex = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const GameObject& o = *children[i]->gameObject();
        pref[i] = Base(*children[i], axis, widths[i]);
        // Capped at the preferred size, so sumMin cannot exceed sumPref and squeezing never makes
        // a child larger.
        min[i] = control_[axis] ? std::min(LayoutEngine::Min(o, axis), pref[i]) : pref[i];
        flex[i] = LayoutEngine::Flexible(o, axis);
        if (expand_[axis]) flex[i] = std::max(flex[i], 1.0f);
        sumPref += pref[i];
        sumMin += min[i];
        sumFlex += flex[i];
    }
    const float gaps = spacing_ * static_cast<float>(n > 0 ? n - 1 : 0);
    const float free = inner - gaps - sumPref;
    // How much of the range between minimum and preferred can be kept. Preferred 80 and 60 with
    // minimums 40 and 20 in a length of 100 give (100 - 60) / 80 = 0.5, so the children get 60 and
    // 40. Below the sum of minimums it stays at 0 and the children overflow.
    const float squeeze =
        sumPref > sumMin ? Mathf::Clamp01((inner - gaps - sumMin) / (sumPref - sumMin)) : 1.0f;
    std::vector<Slot> slots(n);
    for (size_t i = 0; i < n; ++i) {
        Slot& s = slots[i];
        s.size = s.span = pref[i];
        if (free > 0.0f && sumFlex > 0.0f) {
            // Spare length goes out by flexible weight: 100 spare with weights 1 and 3 adds 25 and
            // 75. An uncontrolled child keeps its size and only its span grows, leaving room that
            // Arrange uses to align it.
            const float add = free * flex[i] / sumFlex;
            s.span += add;
            if (control_[axis]) s.size = s.span;
        } else if (free < 0.0f && control_[axis]) {
            s.size = s.span = Mathf::LerpUnclamped(min[i], pref[i], squeeze);
        }
    }
    return slots;
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis, float width) const {
    const auto children = Children();
    const Padding& p = padding();
    const RectTransform* own = OwnRect();
    const float innerWidth =
        (width >= 0.0f ? width : (own != nullptr ? own->size().x : 0.0f)) - p.left - p.right;
    const int main = vertical_ ? 1 : 0;
    float total = 0.0f;
    for (const RectTransform* c : children) {
        // For heights, the width the child will get decides how its text wraps.
        const float childWidth =
            axis == 1 ? (vertical_ ? CrossSize(*c, 0, innerWidth, -1.0f) : Base(*c, 0, -1.0f)) : -1.0f;
        const float v = Base(*c, axis, childWidth);
        // Lengths add up along the main axis, while across it the largest child decides.
        total = axis == main ? total + v : std::max(total, v);
    }
    if (axis == main && !children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + (axis == 0 ? p.left + p.right : p.top + p.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    const auto children = Children();
    const size_t n = children.size();
    const Padding& p = padding();
    const Vector2 size = own->size();
    const float inner[2] = {size.x - p.left - p.right, size.y - p.top - p.bottom};
    const int main = vertical_ ? 1 : 0, cross = 1 - main;

    std::vector<float> widths(n, -1.0f), heights(n);
    std::vector<Slot> slots;
    if (vertical_) {
        // In a column the widths come from the cross axis, so they are known before MainAxis asks
        // for heights.
        for (size_t i = 0; i < n; ++i) widths[i] = CrossSize(*children[i], 0, inner[0], -1.0f);
        slots = MainAxis(children, inner[1], widths);
        for (size_t i = 0; i < n; ++i) heights[i] = slots[i].size;
    } else {
        // In a row the widths are the main axis result, so they go in as -1 and heights are
        // measured only once each width is fixed.
        slots = MainAxis(children, inner[0], widths);
        for (size_t i = 0; i < n; ++i) {
            widths[i] = slots[i].size;
            heights[i] = CrossSize(*children[i], 1, inner[1], widths[i]);
        }
    }
    float used = spacing_ * static_cast<float>(n > 0 ? n - 1 : 0);
    for (const Slot& s : slots) used += s.span;
    const float mainStart = vertical_ ? p.top : p.left, crossStart = vertical_ ? p.left : p.top;
    // Only leftover space is shared out by alignment; children that overflow begin at the padding
    // edge.
    float pos = mainStart + std::max(0.0f, inner[main] - used) * AlignFraction(main);
    for (size_t i = 0; i < n; ++i) {
        const float along = pos + (slots[i].span - slots[i].size) * AlignFraction(main);
        const float crossSize = vertical_ ? widths[i] : heights[i];
        const float across = crossStart + (inner[cross] - crossSize) * AlignFraction(cross);
        if (vertical_) {
            Place(children[i], across, along, widths[i], heights[i]);
        } else {
            Place(children[i], along, across, widths[i], heights[i]);
        }
        // Advances by the span, not the size, so an uncontrolled child's spare room stays its own.
        pos += slots[i].span + spacing_;
    }
}

}  // namespace zv
