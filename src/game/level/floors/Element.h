#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace brimvale::game {

class Elements;

// One tile of a floor segment. Tiles are chained: each next tile is a child object of the one
// before, so a segment's chain is one branch of the hierarchy under its first tile.
class Element : public engine::Component {
public:
    Element(engine::Handle<engine::SpriteRenderer> sprite, engine::Handle<game::Elements> elements,
            engine::Handle<engine::Object> next)
        : SpriteRenderer(std::move(sprite)), Elements(std::move(elements)), element_(std::move(next))
    {
    }

    engine::Handle<engine::SpriteRenderer> SpriteRenderer;
    engine::Handle<game::Elements> Elements;
    // Filled for the last tile only: the segments that continue this one on its right.
    std::vector<engine::Handle<game::Elements>> ElementsRight;

    // The next tile of the chain; empty for the last tile.
    engine::Handle<Element> Next() const;

    // The creation steps, run by the level builder once every collider of the level stands, so
    // that a tile's look up, down and right sees its neighbours: the last tile records itself as
    // its segment's end and the segments on its right; every tile adds the roads straight above
    // and below it to its segment's lists.
    void Created();

    // This tile's collider and every following tile's.
    void EnableCollider2D(bool state);

    // Authoring: appends `count` tiles, each a copy of the current tile made as its child at the
    // current tile's local position (the chain's step), drawn one sorting order higher.
    void GenerateElement(int count);
    // Authoring: destroys the first tile below this one in the hierarchy at once.
    void RemoveChild();

private:
    engine::Handle<engine::Object> element_;
};

} // namespace brimvale::game
