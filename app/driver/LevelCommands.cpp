#include <algorithm>
#include <string>

#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRenderer.h"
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
#include "game/level/targets/TargetClickable.h"
#include "game/shell/config/EnumNames.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

const char* HeroStateName(game::HeroState state)
{
    static constexpr const char* names[] = {"Normal", "Wait", "Jump", "Run", "JumpUp", "JumpDown"};
    return names[static_cast<int>(state)];
}

const char* AnimTypeName(game::AnimType type)
{
    static constexpr const char* names[] = {"Idle", "Run",  "RunUp", "Attack",  "Open",      "Die",       "Win",
                                            "Jump", "Pick", "Hurt",  "Push",    "HugHead",   "PickClaws", "WinLoop"};
    return names[static_cast<int>(type)];
}

const char* ResultName(game::LevelResult result)
{
    switch (result) {
    case game::LevelResult::Won:
        return "won";
    case game::LevelResult::Lost:
        return "lost";
    case game::LevelResult::Playing:
        break;
    }
    return "playing";
}

json Position(const engine::Object& object)
{
    const engine::Vec2 p = object.GetTransform().Position();
    return json::array({p.x, p.y});
}

std::int32_t MapId(const engine::Object& object)
{
    auto tag = object.GetComponent<game::MapObjectTag>();
    return tag ? tag->Source.Id : 0;
}

engine::Object* CurrentLevelRoot()
{
    game::LevelController* levels = game::LevelController::Instance();
    return levels != nullptr ? levels->LevelCurrent.Get() : nullptr;
}

void LevelState(json& answer)
{
    engine::Object* root = CurrentLevelRoot();
    const game::Level* level = root != nullptr ? root->GetComponent<game::Level>().Get() : nullptr;
    if (level == nullptr) {
        return;
    }
    if (const game::Hero* hero = level->Hero.Get()) {
        const game::HeroAnim* anim = hero->HeroAnim.Get();
        const game::HeroItem* worn = hero->HeroItem.Get();
        const game::Item* weapon = worn != nullptr ? worn->WeaponItem.Get() : nullptr;
        const game::HeroAttack* attack = hero->HeroAttack.Get();
        const engine::BoxCollider2D* reach = attack != nullptr ? attack->BoxCollider2D.Get() : nullptr;
        answer["hero"] = {{"state", HeroStateName(hero->HeroState)},
                          {"power", hero->Damage},
                          {"anim", anim != nullptr ? AnimTypeName(anim->AnimTypeCurrent) : "Idle"},
                          {"position", Position(hero->GetObject())},
                          {"weapon", worn != nullptr ? worn->WeaponName : ""},
                          {"weaponItem", weapon != nullptr ? std::string(game::EnumToString(weapon->Data.ItemName)) : ""},
                          {"equipment", worn != nullptr ? worn->EquipmentName : ""},
                          {"range", reach != nullptr ? reach->Size().x : 0.0f}};
    }
    json enemies = json::array();
    for (const auto& enemy : game::ComponentsInChildren<game::Enemy>(*root)) {
        enemies.push_back({{"id", MapId(enemy->GetObject())},
                           {"kind", "enemy"},
                           {"type", std::string(game::EnumToString(enemy->EnemyType))},
                           {"target", std::string(game::EnumToString(enemy->LevelTarget))},
                           {"power", enemy->Damage},
                           {"position", Position(enemy->GetObject())},
                           {"alive", !enemy->IsDead()},
                           {"dead", enemy->IsDead()}});
    }
    json items = json::array();
    for (const auto& item : game::ComponentsInChildren<game::Item>(*root)) {
        if (item->GetObject().GetComponent<game::Enemy>()) {
            continue; // a WolfGhost's carried item is reported with the enemy's death
        }
        items.push_back({{"id", MapId(item->GetObject())},
                         {"kind", "item"},
                         {"type", std::string(game::EnumToString(item->ItemType))},
                         {"name", std::string(game::EnumToString(item->Data.ItemName))},
                         {"target", std::string(game::EnumToString(item->LevelTarget))},
                         {"power", item->Data.Damage},
                         {"x", item->Data.X},
                         {"position", Position(item->GetObject())},
                         {"alive", !item->IsUsedUp()},
                         {"used", item->IsUsedUp()}});
    }
    const game::GameController* controller = game::GameController::Instance();
    answer["level"] = {{"name", root->Name()},
                       {"target", std::string(game::EnumToString(level->LevelTarget))},
                       {"result", ResultName(controller != nullptr ? controller->Result : game::LevelResult::Playing)},
                       {"enemies", enemies},
                       {"items", items}};
}

// The centre of the tap area of the level object with map id `id`.
engine::Vec2 TargetPoint(std::int32_t id)
{
    engine::Object* root = CurrentLevelRoot();
    if (root == nullptr) {
        throw DriverError("no level is being played");
    }
    for (const auto& area : game::ComponentsInChildren<game::TargetClickable>(*root)) {
        engine::Object* target = area->TargetObject();
        if (target == nullptr || MapId(*target) != id) {
            continue;
        }
        engine::Vec2 centre = area->GetObject().GetTransform().Position();
        if (auto box = area->GetObject().GetComponent<engine::BoxCollider2D>()) {
            centre += box->Offset();
        }
        return centre;
    }
    throw DriverError("no tap target with id " + std::to_string(id) + " in level \"" + root->Name() + "\"");
}

} // namespace

engine::Vec2 LevelTapPoint(Driver& driver, const json& command)
{
    engine::Vec2 world;
    if (command.contains("target")) {
        const json& id = command["target"];
        if (!id.is_number_integer()) {
            throw DriverError("\"target\" must be the id of a level object");
        }
        world = TargetPoint(id.get<std::int32_t>());
    } else {
        const json& value = command["world"];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            throw DriverError("\"world\" must be [x, y]");
        }
        world = {value[0].get<float>(), value[1].get<float>()};
    }
    engine::Engine& engine = driver.App().Engine();
    const engine::Camera* camera = engine::Camera::Main(engine).Get();
    if (camera == nullptr) {
        throw DriverError("no camera looks at the world");
    }
    const engine::Vec2 size = driver.App().Presentation().Screen().ScreenSize();
    const engine::Vec2 screen = camera->WorldToScreen(world, size);
    if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) {
        throw DriverError("world point (" + std::to_string(world.x) + ", " + std::to_string(world.y) +
                          ") is off the screen");
    }
    return screen;
}

void RegisterLevelCommands(Driver& driver)
{
    driver.AddStateContributor(LevelState);
}

} // namespace brimvale::app
