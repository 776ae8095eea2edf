#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/timing/Timers.h"
#include "game/level/hero/HeroState.h"
#include "game/level/targets/TargetAnim.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Elements;
class HeroAnim;
class HeroAttack;
class HeroItem;

// The player's character. Sent to a tapped target, he runs right along his floor, or drops or
// jumps floor by floor until he stands on a floor that leads to it; after every resolved target
// he wins the level or rests and waits for the next tap.
class Hero : public TargetAnim {
public:
    // Force of the jump, applied for one physics step; with the body's mass and gravity scale
    // it lifts him above the next floor within JumpUpDelay (see docs/levels.md).
    static constexpr float JumpForce = 800.0f;
    // After take-off, the floors above turn solid again this much later, under his feet.
    static constexpr double JumpUpDelay = 0.5;

    engine::Handle<game::HeroItem> HeroItem;
    engine::Handle<game::HeroAttack> HeroAttack;
    engine::Handle<engine::Rigidbody2D> Rigidbody2D;
    bool CanMove = false;
    engine::Handle<game::Elements> Elements;
    float Speed = 5.0f;
    engine::Handle<game::HeroAnim> HeroAnim;
    game::HeroState HeroState = game::HeroState::Normal;

    void ChangeSkinCurrent();
    void CheckJump(engine::Object& target);
    bool HasJumpDown(game::Elements*& elementsTarget) const;
    bool HasJumpUp(game::Elements*& elementsTarget) const;
    void PlayRun();
    void PlayJumpUp();
    void PlayJumpDown();
    void PlayJump(std::function<void()> then);
    void CheckJumpLoop();
    void CheckWait(LevelTarget levelTarget);
    void PlayWait();
    void PlayWin();
    void PlayDie();

    // The object last tapped, and the floor chosen as the end of a jump.
    engine::Object* Target() const { return target_.Get(); }
    // Won or dead: the level is over for him, and nothing may set him resting again.
    bool HasEnded() const { return ended_; }
    game::Elements* ElementsTarget() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Handle<engine::Object> target_;
    engine::Handle<game::Elements> elementsTarget_;
    engine::TimerId sequence_;
    bool ended_ = false;
};

} // namespace brimvale::game
