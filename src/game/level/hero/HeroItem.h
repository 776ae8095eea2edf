#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/timing/Timers.h"
#include "game/level/effects/Effect.h"

namespace brimvale::game {

class Hero;
class Item;

// What the hero does with the things he runs into: he takes weapons and equipment (his look and
// power change), suffers traps (his power drops, and may kill him), opens chests and reaches
// towers. Every handling ends in the hero's end-of-resolution check, like a fight.
class HeroItem : public engine::Component {
public:
    engine::Handle<game::Hero> Hero;
    engine::Handle<engine::SkeletonAnimation> SkeletonAnimation;
    Effect PickItem;
    std::string WeaponName;
    std::string EquipmentName;
    engine::Handle<game::Item> WeaponItem;

    void CheckItem(Item& item);
    void HandleItem(Item& item);
    void HandleTrap(Item& item);
    void HandleChest(Item& item);
    void HandleTower(Item& item);
    // Dresses the hero: his weapon, then his equipment, then his worn skin, the later winning
    // where two dress the same part.
    void ChangeSkin();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

private:
    // 0.3 s into a handling the hero's power starts counting to what the item makes it.
    void CountLater(Item& item, bool deadlyAtZero);

    engine::TimerId sequence_;
};

} // namespace brimvale::game
