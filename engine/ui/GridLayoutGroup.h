#pragma once

#include "engine/ui/LayoutEngine.h"
#include "engine/ui/LayoutGroup.h"

namespace zv {

// Children in cells of one size, row by row from the top-left. The column count follows the
// width (Flexible) or is fixed by a column or row count.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) {
        cellSize_ = s;
        LayoutEngine::MarkDirty(*this);
    }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) {
        spacing_ = s;
        LayoutEngine::MarkDirty(*this);
    }
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void SetConstraint(Constraint c, int count = 1) {
        constraint_ = c;
        constraintCount_ = count > 0 ? count : 1;
        LayoutEngine::MarkDirty(*this);
    }

    float PreferredSize(int axis, float width) const override;
    void Arrange() override;

private:
    int Columns(size_t children, float width) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace zv
