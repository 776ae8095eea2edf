#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/config/ElementType.h"

namespace brimvale::game {

class Element;
class Enemy;
class Item;

// One floor segment: a road or a stair, the chain of its tiles, and what the level knows of its
// neighbours. The neighbour lists are found once, when the level is built; play only walks them.
class Elements : public engine::Component {
public:
    game::ElementType ElementType = game::ElementType::Roads;
    engine::Handle<game::Element> Element;
    bool IsElementsStart = false;
    engine::Handle<game::Element> ElementEnd;
    std::vector<engine::Handle<Elements>> ElementsBefore;
    std::vector<engine::Handle<Item>> Items;
    std::vector<engine::Handle<Enemy>> Enemies;
    std::vector<engine::Handle<Elements>> ElementssAbove;
    std::vector<engine::Handle<Elements>> ElementssBelow;

    bool IsRoad() const { return ElementType == game::ElementType::Roads; }
    float X() const;
    float Y() const;

    // The creation steps, run by the level builder once the whole level stands (see Element).
    void Created();

    void AddElementsAbove(Elements* elements);
    void AddElementsBelow(Elements* elements);
    void CheckElementsBefore();

    void Enable(bool state);
    // Segments before this one at another height (the stair leading here) follow it; those at
    // about the same height keep their state.
    void EnableBefore(bool state);
    void EnableAll(bool state);

    // Whether `target` stands on this segment or on one reached from its right end without
    // going down (isAbove) or up (otherwise).
    bool HasTarget(const engine::Object& target, bool isAbove) const;

    void RemoveItem(const Item* item);
    void RemoveEnemy(const Enemy* enemy);

protected:
    void Start() override;
};

} // namespace brimvale::game
