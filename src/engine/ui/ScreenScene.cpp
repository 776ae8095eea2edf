/*
 * Turns the object hierarchy into flat, sorted lists for drawing and pointer tests. The walk looks
 * for canvases from each root and collects world drawables on the way; below a canvas it switches
 * to UI layout. Each object gets a Frame derived from its parent's, writes its placement back to
 * its rect, records a node and passes the Frame on to its children. Parents must come first,
 * because a child's anchors, clip and alpha all build on theirs. Sorting waits until the walk is
 * over, since layers are addressed by index until then.
 */
#include "engine/ui/ScreenScene.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRect.h"

namespace brimvale::engine {

bool UiNode::IsPointerTarget() const
{
    return std::any_of(Parts.begin(), Parts.end(),
                       [](const UiPart& p) { return p.Element != nullptr && p.Element->IsPointerTarget(); });
}

bool UiNode::Covers(Vec2 screen) const
{
    if (Clipped && !Clip.Contains(screen)) {
        return false;
    }
    // Taking the point back into the node's own space lets a plain rectangle test work for rotated
    // and scaled nodes too.
    return Local.Contains(ToScreen.Inverse().Apply(screen));
}

namespace {

// The components of one object that the layout pass cares about (enabled and alive only).
struct Found {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    UiRect* rect = nullptr;
    bool clips = false;
    std::vector<UiPart> parts;
};

// The first live, enabled component of each kind wins, while drawable parts are all kept in
// component order. One clipping element is enough to make the object clip.
Found Scan(const Object& object)
{
    Found f;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (!c.IsAlive() || !c.IsEnabled()) {
            continue;
        }
        if (f.canvas == nullptr) {
            f.canvas = dynamic_cast<Canvas*>(&c);
        }
        if (f.group == nullptr) {
            f.group = dynamic_cast<CanvasGroup*>(&c);
        }
        if (f.layout == nullptr) {
            f.layout = dynamic_cast<LayoutGroup*>(&c);
        }
        if (f.rect == nullptr) {
            f.rect = dynamic_cast<UiRect*>(&c);
        }
        UiPart part{dynamic_cast<UiElement*>(&c), dynamic_cast<WorldDrawable*>(&c)};
        if (part.Element != nullptr || part.Drawable != nullptr) {
            f.clips = f.clips || (part.Element != nullptr && part.Element->ClipsChildren());
            f.parts.push_back(part);
        }
    }
    return f;
}

// Wanted and Finish both choose children through this test. They have to agree, because slots are
// matched to children purely by order.
UiRect* LaidOutRect(const Object& child)
{
    if (!child.IsAlive() || !child.ActiveSelf()) {
        return nullptr;
    }
    UiRect* rect = child.GetComponent<UiRect>().Get();
    return rect != nullptr && rect->IsEnabled() && !rect->IgnoreLayout ? rect : nullptr;
}

// Where the walk stands: the parent's placement and what its groups and clips hand down.
struct Frame {
    Affine ToScreen;
    RectF Local;
    float Alpha = 1;
    bool Interactable = true;
    bool Blocks = true;
    bool Clipped = false;
    RectF Clip;
    float CanvasScale = 1;
};

struct Builder {
    ScreenScene& scene;

    void Root(Object& object)
    {
        if (!object.IsAlive() || !object.ActiveSelf()) {
            return;
        }
        Found found = Scan(object);
        // A canvas ends the world walk here: everything below it goes through Visit, where
        // drawables become parts of UI nodes instead.
        if (found.canvas != nullptr) {
            RootCanvas(object, found);
            return;
        }
        for (const UiPart& part : found.parts) {
            if (part.Drawable != nullptr) {
                scene.World.push_back({part.Drawable, &object});
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Root(object.Child(i));
        }
    }

    // Hands back an index rather than a reference, as a later nested canvas may make the vector
    // reallocate.
    int NewLayer(Canvas& canvas)
    {
        scene.Canvases.push_back({&canvas, canvas.SortingOrder, {}});
        return static_cast<int>(scene.Canvases.size()) - 1;
    }

    void RootCanvas(Object& object, Found& found)
    {
        Canvas& canvas = *found.canvas;
        const float scale = Canvas::ScaleFor(scene.Screen, canvas.ReferenceResolution, canvas.Match);
        // The canvas is laid out in reference units: a 1920x1080 screen at scale 2 gives 960x540.
        // The root's own transform and anchors play no part.
        const Vec2 size = scene.Screen / scale;
        canvas.SetLayout(scale, size);
        Frame me;
        me.ToScreen = Affine::Scale(scale);
        me.Local = RectF(0, 0, size.x, size.y);
        me.CanvasScale = scale;
        if (found.rect != nullptr) {
            found.rect->SetLayout(size, me.ToScreen, me.ToScreen, {});
        }
        const int layer = NewLayer(canvas);
        Finish(object, found, me, layer);
    }

    void Visit(Object& object, const Frame& parent, const std::optional<RectF>& slot, int layer)
    {
        if (!object.IsAlive() || !object.ActiveSelf()) {
            return;
        }
        Found found = Scan(object);
        Frame me = parent;
        const Transform& t = object.GetTransform();
        // Rotation is counter-clockwise on screen, which in a y-down space is the negative angle.
        const Affine spin = Affine::Rotate(-t.LocalRotation()) * Affine::Scale(t.LocalScale());
        if (UiRect* r = found.rect) {
            Vec2 size;
            Vec2 base;
            Vec2 pivotAt;
            if (slot) {
                size = slot->Size();
                // Slots are measured from the parent's top-left corner, but its space starts at
                // its pivot. In a parent 200 wide with pivot 0.5, a slot at x = 10 begins at -90.
                base = parent.Local.Min() + slot->Min() + Vec2{size.x * r->Pivot.x, size.y * r->Pivot.y};
                pivotAt = base;
            } else {
                const Vec2 origin = parent.Local.Min();
                const Vec2 span = parent.Local.Size();
                const Vec2 lo = origin + Vec2{r->AnchorMin.x * span.x, r->AnchorMin.y * span.y};
                const Vec2 hi = origin + Vec2{r->AnchorMax.x * span.x, r->AnchorMax.y * span.y};
                // SizeDelta adds to the span between the anchors: anchors 0 and 1 across a parent
                // of 300 with a delta of -20 give 280, while equal anchors leave the delta as the
                // whole size.
                size = (hi - lo) + r->SizeDelta;
                base = lo + Vec2{(hi.x - lo.x) * r->Pivot.x, (hi.y - lo.y) * r->Pivot.y};
                pivotAt = base + t.LocalPosition();
            }
            // Fitting comes after the pivot point is fixed, so the rect grows around its pivot;
            // with Pivot.y at 0 it extends downwards only.
            if (found.layout != nullptr && found.layout->FitContent) {
                const auto wanted = Wanted(object);
                size = found.layout->Fitted(size, wanted);
            }
            size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
            // Puts the origin at the pivot: 200 wide with pivot 0.5 runs from -100 to 100.
            me.Local = RectF(-r->Pivot.x * size.x, -r->Pivot.y * size.y, size.x, size.y);
            me.ToScreen = parent.ToScreen * Affine::Translate(pivotAt) * spin;
            r->SetLayout(size, me.ToScreen, parent.ToScreen, base);
        } else {
            // An object without a rect passes on its parent's area, so rects below it still have
            // something to anchor to.
            me.Local = parent.Local;
            me.ToScreen = parent.ToScreen * Affine::Translate(t.LocalPosition()) * spin;
        }
        if (found.canvas != nullptr) {
            found.canvas->SetLayout(parent.CanvasScale, me.Local.Size());
            // Changes this call's copy only, so siblings stay on the outer layer. The nested layer
            // is later sorted against all canvases, not just within its parent.
            layer = NewLayer(*found.canvas);
        }
        Finish(object, found, me, layer);
    }

    std::vector<Vec2> Wanted(const Object& object) const
    {
        std::vector<Vec2> wanted;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (const UiRect* r = LaidOutRect(object.Child(i))) {
                wanted.push_back(r->SizeDelta);
            }
        }
        return wanted;
    }

    // Groups, the node itself, clipping, then the children.
    void Finish(Object& object, Found& found, Frame& me, int layer)
    {
        // Applied before the node is recorded, so a group affects its own object as well as those
        // below. Alphas multiply: 0.5 inside 0.5 gives 0.25.
        if (found.group != nullptr) {
            me.Alpha *= found.group->Alpha;
            me.Interactable = me.Interactable && found.group->Interactable;
            me.Blocks = me.Blocks && found.group->BlocksPointer;
        }
        UiNode node;
        node.Owner = &object;
        node.Rect = found.rect;
        node.ToScreen = me.ToScreen;
        node.Local = me.Local;
        node.Alpha = me.Alpha;
        node.Interactable = me.Interactable;
        node.BlocksPointer = me.Blocks;
        node.Clipped = me.Clipped;
        node.Clip = me.Clip;
        node.Parts = std::move(found.parts);
        // Recorded before the children are visited, which gives the parent-first drawing order.
        // The parts have been moved out, so found.parts must not be read after this.
        scene.Canvases[static_cast<std::size_t>(layer)].Nodes.push_back(std::move(node));

        // Comes after the node is stored, so an object's own clip limits its descendants and not
        // itself. Nested clips can only shrink. The clip is the screen bounding box, so a rotated
        // clipper cuts along its upright bounds.
        if (found.clips) {
            const RectF bounds = me.ToScreen.Bounds(me.Local);
            me.Clip = me.Clipped ? me.Clip.Intersect(bounds) : bounds;
            me.Clipped = true;
        }
        std::vector<RectF> slots;
        if (found.layout != nullptr) {
            slots = found.layout->Arrange(me.Local.Size(), Wanted(object));
        }
        std::size_t nextSlot = 0;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            Object& child = object.Child(i);
            std::optional<RectF> slot;
            // Children left out of the layout use up no slot and fall back to their anchors.
            if (found.layout != nullptr && LaidOutRect(child) != nullptr && nextSlot < slots.size()) {
                slot = slots[nextSlot++];
            }
            Visit(child, me, slot, layer);
        }
    }
};

} // namespace

ScreenScene ScreenScene::Build(const Engine& engine, Vec2 screen)
{
    ScreenScene scene;
    scene.Screen = screen;
    Builder builder{scene};
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        builder.Root(engine.RootAt(i));
    }
    // Stable sorts keep hierarchy order among equal SortingOrder values; a nested canvas thus
    // stays above its parent on a tie.
    std::stable_sort(scene.World.begin(), scene.World.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.Drawable->SortingOrder() < b.Drawable->SortingOrder();
    });
    std::stable_sort(scene.Canvases.begin(), scene.Canvases.end(),
                     [](const CanvasLayer& a, const CanvasLayer& b) { return a.SortingOrder < b.SortingOrder; });
    return scene;
}

// Searches every node in turn. Fully transparent objects are found too, as nodes are recorded
// whatever their alpha.
const UiNode* ScreenScene::Find(const Object& object) const
{
    for (const CanvasLayer& layer : Canvases) {
        for (const UiNode& node : layer.Nodes) {
            if (node.Owner == &object) {
                return &node;
            }
        }
    }
    return nullptr;
}

} // namespace brimvale::engine
