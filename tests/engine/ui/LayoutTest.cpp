/*
 * Checks where row, column and grid groups put their children by comparing screen rectangles with
 * fixed numbers. Each test builds a group through MakeGroup, sets the group's fields, then calls
 * Placed, which builds the scene and reads the bounds back. Fields have to be set before Placed,
 * or its result won't reflect them. The fixture's pointers follow the latest group only, so the
 * table tests destroy one case's tree before they build the next.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScreenScene.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

// At 1080 x 1920 one reference unit is one pixel, so screen rectangles read as layout units.
class LayoutTest : public RenderFixture {
public:
    LayoutTest() : RenderFixture(1080, 1920) {}

protected:
    // A 400 x 300 group with its top-left corner at the canvas's top left, and its children.
    template <class Group>
    Group& MakeGroup(const std::vector<Vec2>& sizes)
    {
        Object& canvas = MakeCanvas();
        auto object = canvas.CreateChild("Group");
        groupRect = object->AddComponent<UiRect>().Get();
        groupRect->Anchor({0, 0}, {0, 0}, {400, 300});
        auto& group = *object->AddComponent<Group>();
        // One test may build several groups, so the pointers to the previous group's children are
        // dropped first.
        children.clear();
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            auto child = object->CreateChild("Child" + std::to_string(i));
            auto rect = child->AddComponent<UiRect>();
            rect->SizeDelta = sizes[i];
            rect->SetAnchoredPosition({999, 999}); // a group ignores anchored positions
            children.push_back(rect.Get());
        }
        return group;
    }

    // Rectangles come back in creation order and include ignored and inactive children, so an
    // index here matches the index in the sizes given to MakeGroup.
    std::vector<RectF> Placed()
    {
        ScreenScene::Build(engine, Screen());
        std::vector<RectF> out;
        for (UiRect* r : children) {
            out.push_back(r->ScreenBounds());
        }
        return out;
    }

    // Neither pointer owns its component; both dangle once the group's tree is destroyed, until
    // MakeGroup sets them again.
    UiRect* groupRect = nullptr;
    std::vector<UiRect*> children;
};

void ExpectRects(const std::vector<RectF>& actual, const std::vector<RectF>& expected, const std::string& label)
{
    // A size mismatch returns from this helper only, before the loop can index past the shorter
    // list; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 0.01) << label << " child " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 0.01) << label << " child " << i;
        EXPECT_NEAR(actual[i].W, expected[i].W, 0.01) << label << " child " << i;
        EXPECT_NEAR(actual[i].H, expected[i].H, 0.01) << label << " child " << i;
    }
}

} // namespace

TEST_F(LayoutTest, RowsAndColumnsPlaceChildrenInOrder)
{
    struct Case {
        const char* label;
        bool horizontal;
        Padding pad;
        float spacing;
        Alignment align;
        bool stretch;
        std::vector<RectF> expected;
    };
    const std::vector<Vec2> sizes{{100, 50}, {60, 80}};
    // Pad reads left, top, right, bottom. In the centred row the children take 100 + 10 + 60 = 170
    // of 400, so the first starts at 115 and the second at 225. Each is centred on its own height:
    // (300 - 50) / 2 = 125 and (300 - 80) / 2 = 110.
    const Case cases[] = {
        {"row, upper left", true, {10, 20, 0, 0}, 5, Alignment::UpperLeft, false,
         {{10, 20, 100, 50}, {115, 20, 60, 80}}},
        {"row, centred", true, {}, 10, Alignment::MiddleCenter, false, {{115, 125, 100, 50}, {225, 110, 60, 80}}},
        {"row, lower right", true, {0, 0, 10, 10}, 0, Alignment::LowerRight, false,
         {{230, 240, 100, 50}, {330, 210, 60, 80}}},
        {"row, stretched", true, {0, 10, 0, 10}, 0, Alignment::UpperLeft, true, {{0, 10, 100, 280}, {100, 10, 60, 280}}},
        {"column, upper centre", false, {0, 10, 0, 0}, 20, Alignment::UpperCenter, false,
         {{150, 10, 100, 50}, {170, 80, 60, 80}}},
        {"column, stretched", false, {10, 0, 30, 0}, 0, Alignment::LowerLeft, true,
         {{10, 170, 360, 50}, {10, 220, 360, 80}}},
    };
    for (const Case& c : cases) {
        // The two calls return unrelated reference types, so both are cast to the shared base to
        // give the conditional one type.
        LinearLayout& group = c.horizontal ? static_cast<LinearLayout&>(MakeGroup<HorizontalLayout>(sizes))
                                           : static_cast<LinearLayout&>(MakeGroup<VerticalLayout>(sizes));
        group.Pad = c.pad;
        group.Spacing = c.spacing;
        group.ChildAlignment = c.align;
        group.StretchCrossAxis = c.stretch;
        ExpectRects(Placed(), c.expected, c.label);
        engine.DestroyNow(engine.RootAt(0));
    }
}

TEST_F(LayoutTest, GridFillsRowsOfCells)
{
    struct Case {
        const char* label;
        // Zero lets the width decide: 3 x 100 + 2 x 10 = 320 fits in 380, while a fourth cell
        // would need 430.
        int columns;
        // Shifts the block of columns as a whole: two columns take 210 of the 380 units, so the
        // first starts at 10 + 170 / 2 = 95.
        Alignment align;
        std::vector<RectF> expected;
    };
    // Cells of 100 x 80 with 10 x 20 spacing and 10 of padding all round.
    const Case cases[] = {
        // 380 units of width hold three 100-unit cells with their spacing.
        {"as many as fit", 0, Alignment::UpperLeft,
         {{10, 10, 100, 80}, {120, 10, 100, 80}, {230, 10, 100, 80}, {10, 110, 100, 80}}},
        {"two columns, centred", 2, Alignment::UpperCenter,
         {{95, 10, 100, 80}, {205, 10, 100, 80}, {95, 110, 100, 80}, {205, 110, 100, 80}}},
    };
    for (const Case& c : cases) {
        // The children ask for 1 x 1, so the expected 100 x 80 can only come from CellSize.
        auto& grid = MakeGroup<GridLayout>(std::vector<Vec2>(4, Vec2{1, 1}));
        grid.CellSize = {100, 80};
        grid.Spacing = {10, 20};
        grid.Pad = {10, 10, 10, 10};
        grid.Columns = c.columns;
        grid.ChildAlignment = c.align;
        ExpectRects(Placed(), c.expected, c.label);
        engine.DestroyNow(engine.RootAt(0));
    }
}

TEST_F(LayoutTest, FitContentSizesTheGroupAndSkipsIgnoredOrInactiveChildren)
{
    auto& column = MakeGroup<VerticalLayout>({{100, 50}, {100, 70}, {100, 500}, {100, 30}});
    column.Spacing = 10;
    column.Pad = {0, 5, 0, 5};
    column.FitContent = true;
    children[1]->IgnoreLayout = true;
    children[2]->GetObject().SetActive(false);
    const auto placed = Placed();
    // Laid out: children 0 and 3 only; 5 + 50 + 10 + 30 + 5 = 100 high.
    EXPECT_NEAR(groupRect->Size().y, 100, 0.01);
    // Fitting a column changes its height alone; the width stays as anchored.
    EXPECT_NEAR(groupRect->Size().x, 400, 0.01);
    EXPECT_NEAR(placed[0].Y, 5, 0.01);
    // Skipped children leave no gap behind: 5 + 50 + 10 = 65, with the spacing counted once.
    EXPECT_NEAR(placed[3].Y, 65, 0.01);
    // The ignored child keeps its own anchors and position (centre of the group, moved by 999).
    EXPECT_NEAR(placed[1].Centre().x, 200 + 999, 0.01);
}
