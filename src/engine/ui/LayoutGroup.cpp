/*
 * Works out where a group's children go and how much room they need, from sizes alone and without
 * touching any object. Rows and columns share one routine that thinks in main and cross axes,
 * while grids use the child count and a fixed cell size. Arrange and ContentSize must agree on
 * gaps and padding, or a fitted group would not match its children.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace brimvale::engine {

namespace {

// Along the main axis, a value and its cross partner, so one piece of code lays out rows and columns.
float Main(Vec2 v, bool horizontal) { return horizontal ? v.x : v.y; }
float Cross(Vec2 v, bool horizontal) { return horizontal ? v.y : v.x; }
Vec2 Compose(float main, float cross, bool horizontal) { return horizontal ? Vec2{main, cross} : Vec2{cross, main}; }

Vec2 Inner(Vec2 size, const Padding& pad)
{
    return {size.x - pad.Left - pad.Right, size.y - pad.Top - pad.Bottom};
}

} // namespace

// Whatever room the run leaves is shared out by the alignment fraction: 300 of space, a run of 220
// and a fraction of 0.5 start the first child 40 in. A run that is too long makes this negative
// and, unless the fraction is 0, starts before the padding.
std::vector<RectF> LinearLayout::Arrange(Vec2 ownSize, std::span<const Vec2> wanted) const
{
    const bool h = horizontal_;
    const Vec2 inner = Inner(ownSize, Pad);
    const Vec2 start{Pad.Left, Pad.Top};
    float run = 0;
    for (const Vec2& w : wanted) {
        run += Main(w, h);
    }
    // The size is unsigned, so it is raised to 1 before subtracting; an empty list would otherwise
    // wrap to a huge gap count.
    run += Spacing * static_cast<float>(std::max<std::size_t>(wanted.size(), 1) - 1);
    const Vec2 fraction{HorizontalFraction(ChildAlignment), VerticalFraction(ChildAlignment)};
    float along = Main(start, h) + (Main(inner, h) - run) * Main(fraction, h);
    std::vector<RectF> placed;
    placed.reserve(wanted.size());
    for (const Vec2& w : wanted) {
        const float cross = StretchCrossAxis ? Cross(inner, h) : Cross(w, h);
        const float across = Cross(start, h) + (Cross(inner, h) - cross) * Cross(fraction, h);
        const Vec2 at = Compose(along, across, h);
        const Vec2 size = Compose(Main(w, h), cross, h);
        placed.emplace_back(at.x, at.y, size.x, size.y);
        along += Main(w, h) + Spacing;
    }
    return placed;
}

Vec2 LinearLayout::ContentSize(Vec2 /*ownSize*/, std::span<const Vec2> wanted) const
{
    const bool h = horizontal_;
    float run = 0;
    float thickest = 0;
    for (const Vec2& w : wanted) {
        run += Main(w, h);
        thickest = std::max(thickest, Cross(w, h));
    }
    run += Spacing * static_cast<float>(std::max<std::size_t>(wanted.size(), 1) - 1);
    const Vec2 padding{Pad.Left + Pad.Right, Pad.Top + Pad.Bottom};
    return Compose(run + Main(padding, h), thickest + Cross(padding, h), h);
}

// Only the main axis follows the content; the cross axis keeps the size it came with.
Vec2 LinearLayout::Fitted(Vec2 ownSize, std::span<const Vec2> wanted) const
{
    const Vec2 content = ContentSize(ownSize, wanted);
    return horizontal_ ? Vec2{content.x, ownSize.y} : Vec2{ownSize.x, content.y};
}

int GridLayout::ColumnsFor(Vec2 ownSize, std::size_t count) const
{
    if (Columns > 0) {
        return Columns;
    }
    const float inner = ownSize.x - Pad.Left - Pad.Right;
    const float pitch = CellSize.x + Spacing.x;
    // The last column needs no gap after it, hence the extra spacing: 320 of width with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3. The small addition keeps a rounding error from
    // losing a column that fits exactly.
    const int fit = pitch > 0 ? static_cast<int>(std::floor((inner + Spacing.x) / pitch + 1e-4f)) : 1;
    // At least 1, as callers divide by the result.
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

std::vector<RectF> GridLayout::Arrange(Vec2 ownSize, std::span<const Vec2> wanted) const
{
    const std::size_t n = wanted.size();
    const int columns = ColumnsFor(ownSize, n);
    const Vec2 block = ContentSize(ownSize, wanted) - Vec2{Pad.Left + Pad.Right, Pad.Top + Pad.Bottom};
    const Vec2 inner = Inner(ownSize, Pad);
    const Vec2 origin{Pad.Left + (inner.x - block.x) * HorizontalFraction(ChildAlignment),
                      Pad.Top + (inner.y - block.y) * VerticalFraction(ChildAlignment)};
    std::vector<RectF> placed;
    placed.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto column = static_cast<float>(i % static_cast<std::size_t>(columns));
        const auto row = static_cast<float>(i / static_cast<std::size_t>(columns));
        placed.emplace_back(origin.x + column * (CellSize.x + Spacing.x), origin.y + row * (CellSize.y + Spacing.y),
                            CellSize.x, CellSize.y);
    }
    return placed;
}

Vec2 GridLayout::ContentSize(Vec2 ownSize, std::span<const Vec2> wanted) const
{
    const std::size_t n = wanted.size();
    const auto columns = static_cast<std::size_t>(ColumnsFor(ownSize, n));
    // A part-filled single row counts only its own cells, so three cells under Columns = 5 are
    // aligned as a block of three.
    const std::size_t used = std::min(columns, n);
    // Rounds up: 7 cells in 3 columns take 3 rows.
    const std::size_t rows = (n + columns - 1) / columns;
    auto extent = [](std::size_t count, float cell, float gap) {
        return count == 0 ? 0.0f : static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap;
    };
    return {extent(used, CellSize.x, Spacing.x) + Pad.Left + Pad.Right,
            extent(rows, CellSize.y, Spacing.y) + Pad.Top + Pad.Bottom};
}

// The width stays, since the column count may depend on it.
Vec2 GridLayout::Fitted(Vec2 ownSize, std::span<const Vec2> wanted) const
{
    return {ownSize.x, ContentSize(ownSize, wanted).y};
}

} // namespace brimvale::engine
