/*
 * Arranges children in equal cells, filling each row before starting the next. Columns settles the
 * column count from the constraint, and both PreferredSize and Arrange derive the rows from it, so
 * the size asked for and the placement follow the same rule.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace zv {

int GridLayoutGroup::Columns(size_t children, float width) const {
    const int n = std::max(1, static_cast<int>(children));
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            return constraintCount_;
        case Constraint::FixedRowCount:
            // Rounds up so the children fit in at most that many rows: 7 children in 3 rows need
            // (7 + 2) / 3 = 3 columns.
            return std::max(1, (n + constraintCount_ - 1) / constraintCount_);
        case Constraint::Flexible:
            break;
    }
    const float inner = width - padding().left - padding().right;
    // The last column needs no gap after it, hence the extra spacing on the width: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps rounding from losing a
    // column that fits exactly.
    const int fit = static_cast<int>(std::floor((inner + spacing_.x) / (cellSize_.x + spacing_.x) + 0.001f));
    return std::clamp(fit, 1, n);
}

float GridLayoutGroup::PreferredSize(int axis, float width) const {
    const size_t n = Children().size();
    const RectTransform* own = OwnRect();
    const float w = width >= 0.0f ? width : (own != nullptr ? own->size().x : 0.0f);
    const int cols = Columns(n, w);
    // An empty grid has no rows and asks only for its vertical padding, though its width still
    // counts at least one column.
    const int rows = n == 0 ? 0 : (static_cast<int>(n) + cols - 1) / cols;
    const Padding& p = padding();
    if (axis == 0)
        return p.left + p.right + static_cast<float>(cols) * (cellSize_.x + spacing_.x) - spacing_.x;
    return p.top + p.bottom + static_cast<float>(rows) * (cellSize_.y + spacing_.y) -
           (rows > 0 ? spacing_.y : 0.0f);
}

void GridLayoutGroup::Arrange() {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    const auto children = Children();
    if (children.empty()) return;
    const Vector2 size = own->size();
    const int cols = Columns(children.size(), size.x);
    const int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    // Columns that no child reaches are left out, so a short single row is aligned by its real
    // width.
    const int usedCols = std::min(cols, static_cast<int>(children.size()));
    const Padding& p = padding();
    const float blockW = static_cast<float>(usedCols) * (cellSize_.x + spacing_.x) - spacing_.x;
    const float blockH = static_cast<float>(rows) * (cellSize_.y + spacing_.y) - spacing_.y;
    const float x0 = p.left + std::max(0.0f, size.x - p.left - p.right - blockW) * AlignFraction(0);
    const float y0 = p.top + std::max(0.0f, size.y - p.top - p.bottom - blockH) * AlignFraction(1);
    for (size_t i = 0; i < children.size(); ++i) {
        const auto col = static_cast<float>(static_cast<int>(i) % cols);
        const auto row = static_cast<float>(static_cast<int>(i) / cols);
        Place(children[i], x0 + col * (cellSize_.x + spacing_.x), y0 + row * (cellSize_.y + spacing_.y),
              cellSize_.x, cellSize_.y);
    }
}

}  // namespace zv
