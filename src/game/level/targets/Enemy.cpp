#include "game/level/targets/Enemy.h"

#include "game/level/anim/EnemyAnim.h"
#include "game/level/targets/TapHandling.h"

namespace brimvale::game {

void Enemy::Start()
{
    EnemyAnim = engine::HandleCast<game::EnemyAnim>(Anim);
}

void Enemy::OnClick()
{
    TapHandling::OnClickTarget(GetObject(), Roads.Get(), SelectedImage.Get(), TapHandling::TargetKind::Enemy);
}

} // namespace brimvale::game
