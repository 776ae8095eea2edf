/*
 * Drives the hero from one target to the next. CheckJump stores the target and chooses between
 * running, jumping up and jumping down; a jump switches floors off and on around him so that he
 * can pass through them. OnTriggerEnter keeps track of the segment he is on and, during a jump,
 * lets CheckJumpLoop decide whether to jump again or run. CheckWait then turns a resolved target
 * into a win or a rest. PlayWin and PlayDie share one flag, so the first of them to run settles
 * the level.
 */
#include "game/level/hero/Hero.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/time/GameClock.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/anim/SkinUtil.h"
#include "game/level/builder/BodySizes.h"
#include "game/level/floors/Element.h"
#include "game/level/floors/Elements.h"
#include "game/level/floors/LevelQueries.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/Level.h"
#include "game/level/targets/Enemy.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

// Walks a copy of the list, so a change to the segment's own list during EnableAll cannot upset
// the loop. Empty handles are passed over.
void EnableEach(const std::vector<engine::Handle<Elements>>& roads, bool state)
{
    for (const auto& road : std::vector<engine::Handle<Elements>>(roads)) {
        if (Elements* segment = road.Get()) {
            segment->EnableAll(state);
        }
    }
}

void PlaySound(SoundType sound)
{
    if (auto* controller = SoundController::Instance()) {
        controller->PlayOnce(sound);
    }
}

} // namespace

Elements* Hero::ElementsTarget() const
{
    return elementsTarget_.Get();
}

void Hero::Start()
{
    // Must be set before CheckWait, which goes on to play an animation through it.
    HeroAnim = engine::HandleCast<game::HeroAnim>(Anim);
    CheckWait(LevelTarget::None);
    // Applies the skin already chosen; the subscription below only covers later changes.
    ChangeSkinCurrent();
    EventController::SkinHeroCurrentChanged().Subscribe(this, &Hero::ChangeSkinCurrent);
}

void Hero::OnDestroy()
{
    // Drops the timer of PlayJumpUp that would turn the floors above solid again.
    GetEngine().GetTimers().Cancel(sequence_);
    TargetAnim::OnDestroy();
}

void Hero::ChangeSkinCurrent()
{
    if (auto* skeleton = SkeletonAnimation.Get()) {
        SkinUtil::ChangeSkin(*skeleton, Data::SkinHeroCurrent(), CharacterType::Hero);
    }
}

void Hero::FixedUpdate()
{
    CountStep();
    // He never moves sideways by physics: a stair's slope would otherwise push him back down it.
    if (auto* body = Rigidbody2D.Get()) {
        const engine::Vec2 v = body->Velocity();
        // The vertical speed is kept, since jumps and falls depend on it.
        if (v.x != 0) {
            body->SetVelocity({0, v.y});
        }
    }
    if (CanMove) {
        engine::Transform& transform = GetTransform();
        // Moves the transform directly because the sideways velocity has just been cleared. The
        // default Speed of 5 gives 5 units per second of fixed time.
        transform.SetPosition(transform.Position() +
                              engine::Vec2{Speed * static_cast<float>(engine::GameClock::FixedDeltaTime), 0});
    }
}

void Hero::OnTriggerEnter(engine::Collider& other)
{
    // Comes before the switch, as PlayRun and CheckJumpLoop both judge by the segment he has just
    // entered. A collider that yields no segment leaves the last one in place.
    if (game::Elements* segment = LevelQueries::GetElements(&other.GetObject())) {
        Elements = engine::HandleTo(segment);
    }
    if (game::HeroAnim* anim = HeroAnim.Get()) {
        switch (anim->AnimTypeCurrent) {
        case AnimType::Run:
        case AnimType::RunUp:
            PlayRun();
            break;
        case AnimType::Jump:
            CheckJumpLoop();
            break;
        default:
            break;
        }
    }
}

void Hero::CheckJump(engine::Object& target)
{
    EventController::OnClickTarget().Raise();
    // Stored before the checks below, because HasJumpDown and HasJumpUp read the target from here.
    target_ = target.Self();
    // From the floor he stands on: resting a skin above it, he would see a target exactly 2
    // lower as more than 2 below and jump where the level means him to run. Heights are authored
    // in map pixels (0.01), so what the physics leaves of the rest (a few millionths) is no
    // height: within half a pixel of 2 is 2.
    constexpr float Reach = 2.0f + 0.005f;
    const float floor = GetTransform().Position().y - body_sizes::HeroRestHeight;
    const float dy = floor - target.GetTransform().Position().y;
    game::Elements* found = nullptr;
    // A positive dy means the target is lower. With the floor at 6 and the target at 2, dy is 4
    // and a floor below is looked for; with the target at 4, dy is 2, within Reach, and he runs.
    // He also runs when no floor in the needed direction has the target.
    if (dy > Reach && HasJumpDown(found)) {
        elementsTarget_ = engine::HandleTo(found);
        PlayJumpDown();
    } else if (dy < -Reach && HasJumpUp(found)) {
        elementsTarget_ = engine::HandleTo(found);
        PlayJumpUp();
    } else {
        PlayRun();
    }
}

bool Hero::HasJumpDown(game::Elements*& elementsTarget) const
{
    elementsTarget = nullptr;
    const engine::Object* target = target_.Get();
    if (target == nullptr) {
        return false;
    }
    // The first floor that has the target wins, in the order LevelQueries returns them. On failure
    // the out parameter stays null.
    for (game::Elements* road : LevelQueries::GetRoadsBelowHero(GetObject())) {
        if (road->HasTarget(*target, false)) {
            elementsTarget = road;
            return true;
        }
    }
    return false;
}

bool Hero::HasJumpUp(game::Elements*& elementsTarget) const
{
    elementsTarget = nullptr;
    const engine::Object* target = target_.Get();
    if (target == nullptr) {
        return false;
    }
    for (game::Elements* road : LevelQueries::GetRoadsAboveHero(GetObject())) {
        if (road->HasTarget(*target, true)) {
            elementsTarget = road;
            return true;
        }
    }
    return false;
}

void Hero::PlayRun()
{
    HeroState = game::HeroState::Run;
    if (game::HeroAnim* anim = HeroAnim.Get()) {
        const game::Elements* segment = Elements.Get();
        // With no segment known yet he runs as on a road; RunUp is for segments that are not
        // roads.
        anim->Play(segment == nullptr || segment->IsRoad() ? AnimType::Run : AnimType::RunUp);
    }
}

// Plays the jump and, from the animation's callback, switches off the floor he stands on before
// calling `then`. Without a HeroAnim nothing happens and `then` is not called. The callback holds
// a handle because the hero may be gone by the time it runs.
void Hero::PlayJump(std::function<void()> then)
{
    game::HeroAnim* anim = HeroAnim.Get();
    if (anim == nullptr) {
        return;
    }
    engine::Handle<Hero> self = engine::HandleTo(this);
    anim->Play(AnimType::Jump, [self, then = std::move(then)] {
        Hero* hero = self.Get();
        if (hero == nullptr) {
            return;
        }
        game::Elements* segment = hero->Elements.Get();
        if (segment != nullptr && !segment->IsRoad()) {
            // A stair's floor is the one its top leads onto.
            const Element* end = segment->ElementEnd.Get();
            // A stair with no end, or with nothing to the right of it, gives null: no floor is
            // switched off, but `then` still runs.
            segment = end != nullptr && !end->ElementsRight.empty() ? end->ElementsRight.front().Get() : nullptr;
        }
        if (segment != nullptr) {
            segment->EnableAll(false);
        }
        then();
    });
}

void Hero::PlayJumpUp()
{
    HeroState = game::HeroState::JumpUp;
    if (game::Elements* segment = Elements.Get()) {
        // Switched off before the jump starts, so that he can rise through them; the timer below
        // switches floors on again after JumpUpDelay, 0.5 seconds from take-off.
        EnableEach(segment->ElementssAbove, false);
    }
    engine::Handle<Hero> self = engine::HandleTo(this);
    PlayJump([self] {
        Hero* hero = self.Get();
        if (hero == nullptr) {
            return;
        }
        if (auto* body = hero->Rigidbody2D.Get()) {
            body->AddForce({0, JumpForce}, engine::ForceMode::Force);
        }
        // The id is kept so that OnDestroy can cancel the timer.
        hero->sequence_ = hero->GetEngine().After(
            JumpUpDelay,
            [self] {
                if (Hero* h = self.Get()) {
                    if (game::Elements* segment = h->Elements.Get()) {
                        EnableEach(segment->ElementssAbove, true);
                    }
                }
            },
            hero->Life());
    });
}

// Needs no force: PlayJump has switched off the floor under him, so he falls, and the floors below
// are made solid to catch him.
void Hero::PlayJumpDown()
{
    HeroState = game::HeroState::JumpDown;
    engine::Handle<Hero> self = engine::HandleTo(this);
    PlayJump([self] {
        if (Hero* hero = self.Get()) {
            if (game::Elements* segment = hero->Elements.Get()) {
                EnableEach(segment->ElementssBelow, true);
            }
        }
    });
}

// Called when he touches a trigger during a jump. If the target is two floors down, the first
// landing finds another segment than the destination and HeroState JumpDown, so he drops again;
// the second finds the destination and he runs.
void Hero::CheckJumpLoop()
{
    const game::Elements* segment = Elements.Get();
    const game::Elements* destination = elementsTarget_.Get();
    if (segment != nullptr && !segment->IsRoad() && segment->ElementEnd) {
        const auto& right = segment->ElementEnd->ElementsRight;
        // On a stair whose top leads onto the destination he runs up the rest instead of jumping.
        if (std::any_of(right.begin(), right.end(), [destination](const auto& s) { return s.Get() == destination; })) {
            PlayRun();
            return;
        }
    }
    if (segment != nullptr && segment == destination) {
        PlayRun();
    } else if (HeroState == game::HeroState::JumpDown) {
        PlayJumpDown();
    } else if (HeroState == game::HeroState::JumpUp) {
        PlayJumpUp();
    }
}

void Hero::CheckWait(LevelTarget levelTarget)
{
    // A trap's rest check may come after its death check has already lost the level.
    if (ended_) {
        return;
    }
    Level* level = Level::Of(GetObject());
    const LevelTarget goal = level != nullptr ? level->LevelTarget : LevelTarget::None;
    if (levelTarget == goal) {
        PlayWin();
        return;
    }
    if (goal == LevelTarget::KillAll && level != nullptr &&
        std::all_of(level->Enemies.begin(), level->Enemies.end(), [](const auto& e) { return !e || e->IsDead(); })) {
        PlayWin();
        return;
    }
    PlayWait();
}

void Hero::PlayWait()
{
    EventController::HeroWaited().Raise();
    if (Level* level = Level::Of(GetObject())) {
        level->IndexHandTutorial += 1;
    }
    HeroState = game::HeroState::Wait;
    if (game::HeroAnim* anim = HeroAnim.Get()) {
        anim->Play(AnimType::Idle);
    }
}

void Hero::PlayWin()
{
    if (ended_) {
        return;
    }
    // Set before OnWin is told, so that a call coming back to PlayWin, PlayDie or CheckWait
    // returns at once.
    ended_ = true;
    PlaySound(SoundType::HeroYeah);
    HideDamageText();
    if (game::HeroAnim* anim = HeroAnim.Get()) {
        anim->Play(AnimType::Win);
    }
    if (auto* controller = GameController::Instance()) {
        controller->OnWin();
    }
}

void Hero::PlayDie()
{
    if (ended_) {
        return;
    }
    // The same flag as in PlayWin: a death after a win, or a win after a death, has no effect.
    ended_ = true;
    PlaySound(SoundType::HeroDownLevel);
    PlaySound(SoundType::HeroDie);
    HideDamageText();
    if (game::HeroAnim* anim = HeroAnim.Get()) {
        anim->Play(AnimType::Die);
    }
    if (auto* controller = GameController::Instance()) {
        controller->OnLose();
    }
}

} // namespace brimvale::game
