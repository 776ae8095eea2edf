#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Alignment.h"
#include "engine/render/RectF.h"

namespace brimvale::engine {

struct Padding {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

// Places the active children of its object that have a UiRect (and do not IgnoreLayout), in
// order, taking each child's SizeDelta as the size it wants. The children's anchors and
// positions are then not used; their scale and rotation still are. With FitContent the group's
// own rectangle grows or shrinks along its main axis to hold them (what a scroll list's content
// wants).
class LayoutGroup : public Component {
public:
    Padding Pad;
    Alignment ChildAlignment = Alignment::UpperLeft;
    bool FitContent = false;

    // Where each child goes, as rectangles measured from the group's own top-left corner.
    virtual std::vector<RectF> Arrange(Vec2 ownSize, std::span<const Vec2> wanted) const = 0;
    // The size the group needs to hold these children; FitContent takes its main axis.
    virtual Vec2 ContentSize(Vec2 ownSize, std::span<const Vec2> wanted) const = 0;
    // With FitContent: the group's size after fitting.
    virtual Vec2 Fitted(Vec2 ownSize, std::span<const Vec2> wanted) const = 0;
};

// A row or a column: children one after another with Spacing between them, the whole run placed
// in the padded area by ChildAlignment. StretchCrossAxis makes every child as tall as a row (or
// as wide as a column).
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    bool StretchCrossAxis = false;

    std::vector<RectF> Arrange(Vec2 ownSize, std::span<const Vec2> wanted) const override;
    Vec2 ContentSize(Vec2 ownSize, std::span<const Vec2> wanted) const override;
    Vec2 Fitted(Vec2 ownSize, std::span<const Vec2> wanted) const override;

protected:
    explicit LinearLayout(bool horizontal) : horizontal_(horizontal) {}

private:
    bool horizontal_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

// Cells of CellSize in rows, left to right then top to bottom. Columns fixes how many to a row;
// 0 fits as many as the padded width holds. The block of cells is placed by ChildAlignment;
// FitContent sets the group's height.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing{0, 0};
    int Columns = 0;

    int ColumnsFor(Vec2 ownSize, std::size_t count) const;
    std::vector<RectF> Arrange(Vec2 ownSize, std::span<const Vec2> wanted) const override;
    Vec2 ContentSize(Vec2 ownSize, std::span<const Vec2> wanted) const override;
    Vec2 Fitted(Vec2 ownSize, std::span<const Vec2> wanted) const override;
};

} // namespace brimvale::engine
