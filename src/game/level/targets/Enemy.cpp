/*
 * Drives an enemy's taps, attack and death, mostly through animation callbacks. PlayAttack leaves
 * the strike to the animation's hit callback, and PlayDie leaves the removal from the floor to its
 * completion callback. Those callbacks hold a handle to the enemy and check it, as the enemy may
 * be gone by then. The kind looked up from EnemyType supplies the sounds, the motion of the
 * effects and the counters to raise.
 */
#include "game/level/targets/Enemy.h"

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"
#include "game/level/anim/EnemyAnim.h"
#include "game/level/combat/EnemyKinds.h"
#include "game/level/floors/Elements.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/loop/Level.h"
#include "game/level/hero/Hero.h"
#include "game/level/targets/EventToken.h"
#include "game/level/targets/TapHandling.h"
#include "game/shell/Services.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

void PlaySound(SoundType sound)
{
    if (auto* controller = SoundController::Instance()) {
        controller->PlayOnce(sound);
    }
}

// Falls back to the enemy's own position when there is no level or no hero, so effects aimed at
// the hero then play around the enemy.
engine::Vec2 HeroPosition(const engine::Object& enemy)
{
    const Level* level = Level::Of(enemy);
    const Hero* hero = level != nullptr ? level->Hero.Get() : nullptr;
    return hero != nullptr ? hero->GetTransform().Position() : enemy.GetTransform().Position();
}

void PlayAndFly(engine::ParticleEmitter& effect, engine::Vec2 to)
{
    effect.GetObject().SetActive(true);
    effect.Play();
    engine::Handle<engine::Object> object = effect.GetObject().Self();
    // The object is switched off when the 0.3 s flight ends, which is why each flight begins by
    // switching it on. The handle check covers an effect destroyed on the way.
    effect.GetEngine().Tweens().Play(engine::MoveTo(effect.GetObject(), to, 0.3f).OnComplete([object] {
        if (object) {
            object->SetActive(false);
        }
    }));
}

void PlayAt(engine::ParticleEmitter& effect, engine::Vec2 at)
{
    effect.GetObject().SetActive(true);
    effect.GetTransform().SetPosition(at);
    effect.Play();
}

} // namespace

void Enemy::Start()
{
    EnemyAnim = engine::HandleCast<game::EnemyAnim>(Anim);
    if (auto* body = BoxCollider2D.Get()) {
        body->SetEnabled(true);
    }
    if (auto* marker = SelectedImage.Get()) {
        marker->SetActive(false);
    }
    // The first token active in the hierarchy is taken. Inactive ones are passed over, and with
    // none active the field stays as it was.
    for (const engine::Handle<EventToken>& token : ComponentsInChildren<EventToken>(GetObject())) {
        if (token && token->GetObject().ActiveInHierarchy()) {
            HLWPumpkin = token;
            break;
        }
    }
}

void Enemy::OnClick()
{
    TapHandling::OnClickTarget(GetObject(), Roads.Get(), SelectedImage.Get(), TapHandling::TargetKind::Enemy);
}

void Enemy::PlayAttack(std::function<void()> action)
{
    game::EnemyAnim* anim = EnemyAnim.Get();
    // Without a bridge nothing plays and `action` is not called, unlike PlayDie, which then
    // finishes at once.
    if (anim == nullptr) {
        return;
    }
    engine::Handle<Enemy> self = engine::HandleTo(this);
    engine::Handle<game::EnemyAnim> bridge = EnemyAnim;
    anim->Play(
        AnimType::Attack,
        [self, action = std::move(action)] {
            if (Enemy* enemy = self.Get()) {
                enemy->StartAttack();
            }
            // Outside the check above: the caller's action runs at the hit even when the enemy no
            // longer exists.
            if (action) {
                action();
            }
        },
        [bridge] {
            if (game::EnemyAnim* a = bridge.Get()) {
                a->Play(AnimType::Idle);
            }
        });
}

void Enemy::StartAttack()
{
    PlaySound(EnemyKindOf(EnemyType).AttackSound);
    const EnemyEffectMotion motion = EnemyEffectMotionOf(EnemyType);
    const engine::Vec2 hero = HeroPosition(GetObject());
    const engine::Vec2 heroHead = hero + engine::Vec2{0, 1};
    for (std::size_t i = 0; i < Effects.size(); ++i) {
        engine::ParticleEmitter* effect = Effects[i].Get();
        if (effect == nullptr) {
            continue;
        }
        // The effect's index matters for two of the motions. For SnakeSpit, effect 1 appears at
        // the hero's head and the others play in place; for SeaSpirit, effect 0 flies to the head,
        // effect 1 appears there and any further ones stay unplayed.
        switch (motion) {
        case EnemyEffectMotion::FlyToHero:
            PlayAndFly(*effect, heroHead);
            break;
        case EnemyEffectMotion::PlayThenStop: {
            effect->GetObject().SetActive(true);
            effect->Play();
            engine::Handle<engine::ParticleEmitter> handle = Effects[i];
            GetEngine().After(2.2, [handle] {
                if (engine::ParticleEmitter* e = handle.Get()) {
                    e->Stop();
                }
            }, Life());
            break;
        }
        case EnemyEffectMotion::BombAtHero:
            // Inside the loop, so the sound is requested once for each effect present, on top of
            // the attack sound.
            PlaySound(SoundType::BombGoblin);
            PlayAt(*effect, hero);
            break;
        case EnemyEffectMotion::PlayInPlace:
            effect->GetObject().SetActive(true);
            effect->Play();
            break;
        case EnemyEffectMotion::AtHeroHead:
            PlayAt(*effect, heroHead);
            break;
        case EnemyEffectMotion::SnakeSpit:
            if (i == 1) {
                PlayAt(*effect, heroHead);
            } else {
                effect->GetObject().SetActive(true);
                effect->Play();
            }
            break;
        case EnemyEffectMotion::SeaSpirit:
            if (i == 0) {
                PlayAndFly(*effect, heroHead);
            } else if (i == 1) {
                PlayAt(*effect, heroHead);
            }
            break;
        case EnemyEffectMotion::None:
            break;
        }
    }
}

void Enemy::PlayDie(std::function<void()> action)
{
    if (auto* marker = SelectedImage.Get()) {
        marker->SetActive(false);
    }
    const std::vector<SoundType>& deaths = EnemyKindOf(EnemyType).DeathSounds;
    if (!deaths.empty()) {
        const int pick = deaths.size() > 1 ? GetEngine().Rng().Range(0, static_cast<int>(deaths.size())) : 0;
        PlaySound(deaths[static_cast<std::size_t>(pick)]);
    }
    // The token leaves as the enemy falls, not when the fall has played.
    engine::Handle<EventToken> token = HLWPumpkin;
    // Clearing the field means a token is sent off only once. The local handle also lets the last
    // step run without reading the enemy, whose FinishDying may already have run the caller's
    // action.
    HLWPumpkin = {};
    if (game::EnemyAnim* anim = EnemyAnim.Get()) {
        engine::Handle<Enemy> self = engine::HandleTo(this);
        anim->Play(AnimType::Die, {}, {}, [self, action = std::move(action)] {
            if (Enemy* enemy = self.Get()) {
                enemy->FinishDying(action);
            }
        });
    } else {
        FinishDying(action);
    }
    if (EventToken* carried = token.Get()) {
        carried->Move();
    }
}

void Enemy::FinishDying(const std::function<void()>& action)
{
    if (game::Elements* roads = Roads.Get()) {
        roads->RemoveEnemy(this);
    }
    // Destroyed at once rather than at the end of the frame, so that IsDead() is already true when
    // the counters rise and `action` runs.
    for (auto& collider : ComponentsInChildren<engine::Collider>(GetObject())) {
        GetEngine().DestroyNow(*collider);
    }
    const EnemyKind& kind = EnemyKindOf(EnemyType);
    const ShellHooks& hooks = Services().Hooks;
    // A kind may have no quest or achievement, and a hook may not be set; in either case that
    // counter is skipped.
    if (kind.DailyQuest && hooks.IncreaseDailyQuestByType) {
        hooks.IncreaseDailyQuestByType(*kind.DailyQuest, 1);
    }
    if (kind.Achievement && hooks.IncreaseAchievementByType) {
        hooks.IncreaseAchievementByType(*kind.Achievement, 1);
    }
    if (action) {
        action();
    }
}

void Enemy::PlayBlood()
{
    if (engine::ParticleEmitter* blood = Blood.Get()) {
        blood->GetObject().SetActive(true);
        blood->Play();
    }
}

} // namespace brimvale::game
