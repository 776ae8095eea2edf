#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "game/level/targets/ITarget.h"
#include "game/level/targets/TargetAnim.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Elements;
class EnemyAnim;
class EventToken;

// An enemy standing on a floor. Its body collider is what the hero's attack box meets; a dead
// enemy has none, which is how the rest of the level tells it is dead.
class Enemy : public TargetAnim, public ITarget {
public:
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    game::EnemyType EnemyType = game::EnemyType::Enemy;
    engine::Handle<engine::ParticleEmitter> Blood;
    std::vector<engine::Handle<engine::ParticleEmitter>> Effects;
    engine::Handle<game::Elements> Roads;
    engine::Handle<game::EnemyAnim> EnemyAnim;
    engine::Handle<engine::BoxCollider2D> BoxCollider2D;
    engine::Handle<engine::Object> SelectedImage;
    engine::Handle<game::EventToken> HLWPumpkin; // the seasonal token it carries, if any

    bool IsDead() const { return !BoxCollider2D; }
    void OnClick() override;

    // Strikes: at the attack's hit its sound and effects, then `action`; back to idle at its end.
    void PlayAttack(std::function<void()> action);
    // Dies: the death sound and animation; when it has played, the enemy leaves its floor, loses
    // every collider, raises its kind's counters and runs `action`.
    void PlayDie(std::function<void()> action);
    void PlayBlood();

protected:
    void Start() override;
    void StartAttack();

private:
    void FinishDying(const std::function<void()>& action);
};

} // namespace brimvale::game
