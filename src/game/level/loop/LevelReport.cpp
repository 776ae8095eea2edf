/*
 * Builds JSON snapshots of the level being played, one for the hero and one for the level with its
 * enemies and items. Both start from the level controller's current instance and read live
 * components, changing nothing. Parts that may be missing get default values, so the keys of a
 * report stay the same.
 */
#include "game/level/loop/LevelReport.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/floors/Elements.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroAttack.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/Level.h"
#include "game/level/loop/LevelController.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

using nlohmann::json;

namespace {

const char* HeroStateName(HeroState state)
{
    // Indexed by the enum's numeric value, so the names must follow the order of HeroState, and a
    // state added there needs a name here; otherwise the lookup reads the wrong entry or runs past
    // the end.
    static constexpr const char* names[] = {"Normal", "Wait", "Jump", "Run", "JumpUp", "JumpDown"};
    return names[static_cast<int>(state)];
}

const char* AnimTypeName(AnimType type)
{
    // The same rule ties these 14 names to the order of AnimType.
    static constexpr const char* names[] = {"Idle", "Run",  "RunUp", "Attack",  "Open",      "Die",       "Win",
                                            "Jump", "Pick", "Hurt",  "Push",    "HugHead",   "PickClaws", "WinLoop"};
    return names[static_cast<int>(type)];
}

const char* ResultName(LevelResult result)
{
    switch (result) {
    case LevelResult::Won:
        return "won";
    case LevelResult::Lost:
        return "lost";
    case LevelResult::Playing:
        break;
    }
    // Reached for Playing, and also for a value outside the enum.
    return "playing";
}

json Position(const engine::Object& object)
{
    const engine::Vec2 p = object.GetTransform().Position();
    return json::array({p.x, p.y});
}

std::int32_t MapId(const engine::Object& object)
{
    auto tag = object.GetComponent<MapObjectTag>();
    // An object without a map tag reports id 0, so several such objects can share that id.
    return tag ? tag->Source.Id : 0;
}

engine::Object* CurrentLevelRoot()
{
    LevelController* levels = LevelController::Instance();
    // Null both when the controller does not exist and when it holds no level.
    return levels != nullptr ? levels->LevelCurrent.Get() : nullptr;
}

const Level* CurrentLevel()
{
    engine::Object* root = CurrentLevelRoot();
    return root != nullptr ? root->GetComponent<Level>().Get() : nullptr;
}

} // namespace

json HeroReport()
{
    const Level* level = CurrentLevel();
    if (level == nullptr) {
        // The null pointer becomes a JSON null, not an empty object.
        return nullptr;
    }
    if (const Hero* hero = level->Hero.Get()) {
        const HeroAnim* anim = hero->HeroAnim.Get();
        const HeroItem* worn = hero->HeroItem.Get();
        // The weapon is reached through the hero's item component and the reach through the attack
        // component, so each step checks the one before it.
        const Item* weapon = worn != nullptr ? worn->WeaponItem.Get() : nullptr;
        const HeroAttack* attack = hero->HeroAttack.Get();
        const engine::BoxCollider2D* reach = attack != nullptr ? attack->BoxCollider2D.Get() : nullptr;
        const engine::SkeletonAnimation* skeleton = hero->SkeletonAnimation.Get();
        const engine::Skin* skin = skeleton != nullptr ? skeleton->GetSkeleton().CurrentSkin() : nullptr;
        // A braced list whose entries are all pairs starting with a string becomes a JSON object.
        // Range is the width of the attack collider, or 0 without one.
        return {{"state", HeroStateName(hero->HeroState)},
                          {"skin", skin != nullptr ? skin->Name() : ""},
                          {"power", hero->Damage},
                          {"anim", anim != nullptr ? AnimTypeName(anim->AnimTypeCurrent) : "Idle"},
                          {"position", Position(hero->GetObject())},
                          {"weapon", worn != nullptr ? worn->WeaponName : ""},
                          {"weaponItem", weapon != nullptr ? std::string(EnumToString(weapon->Data.ItemName)) : ""},
                          {"equipment", worn != nullptr ? worn->EquipmentName : ""},
                          {"range", reach != nullptr ? reach->Size().x : 0.0f}};
    }
    // A level without a hero gives the same null as no level at all.
    return nullptr;
}

json LevelReport()
{
    const Level* level = CurrentLevel();
    if (level == nullptr) {
        return nullptr;
    }
    engine::Object* root = &level->GetObject();
    json enemies = json::array();
    // Walks the tree afresh instead of using the level's Enemies list, which is filled once in
    // Awake.
    for (const auto& enemy : ComponentsInChildren<Enemy>(*root)) {
        enemies.push_back({{"id", MapId(enemy->GetObject())},
                           {"kind", "enemy"},
                           {"type", std::string(EnumToString(enemy->EnemyType))},
                           {"target", std::string(EnumToString(enemy->LevelTarget))},
                           {"power", enemy->Damage},
                           {"position", Position(enemy->GetObject())},
                           {"alive", !enemy->IsDead()},
                           {"dead", enemy->IsDead()}});
    }
    json items = json::array();
    for (const auto& item : ComponentsInChildren<Item>(*root)) {
        // An object that is both enemy and item appears only among the enemies, so its map id is
        // not listed twice.
        if (item->GetObject().GetComponent<Enemy>()) {
            continue; // a WolfGhost's carried item is reported with the enemy's death
        }
        // A used item stays in the list while its object is in the tree, with alive false and used
        // true.
        items.push_back({{"id", MapId(item->GetObject())},
                         {"kind", "item"},
                         {"type", std::string(EnumToString(item->ItemType))},
                         {"name", std::string(EnumToString(item->Data.ItemName))},
                         {"target", std::string(EnumToString(item->LevelTarget))},
                         {"power", item->Data.Damage},
                         {"x", item->Data.X},
                         {"position", Position(item->GetObject())},
                         {"alive", !item->IsUsedUp()},
                         {"used", item->IsUsedUp()}});
    }
    const GameController* controller = GameController::Instance();
    // Without a game controller the result reads as playing.
    return {{"name", root->Name()},
                       {"target", std::string(EnumToString(level->LevelTarget))},
                       {"result", ResultName(controller != nullptr ? controller->Result : LevelResult::Playing)},
                       {"enemies", enemies},
                       {"items", items}};
}

} // namespace brimvale::game
