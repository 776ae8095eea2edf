#pragma once

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/targets/ITarget.h"
#include "game/level/targets/TargetAnim.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Elements;
class EnemyAnim;

// An enemy standing on a floor. Its body collider is what the hero meets; a dead enemy has none.
class Enemy : public TargetAnim, public ITarget {
public:
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::EnemyType EnemyType = game::EnemyType::Enemy;
    engine::Handle<game::Elements> Roads;
    engine::Handle<game::EnemyAnim> EnemyAnim;
    engine::Handle<engine::BoxCollider2D> BoxCollider2D;
    engine::Handle<engine::Object> SelectedImage;

    bool IsDead() const { return !BoxCollider2D; }
    void OnClick() override;

protected:
    void Start() override;
};

} // namespace brimvale::game
