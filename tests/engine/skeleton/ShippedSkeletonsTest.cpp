#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDrawList.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace brimvale::engine::tests {
namespace {

// The game's own skeletons and the skin lists it reads, checked against what the game asks of them.
const std::filesystem::path kAssets = std::filesystem::path(BRIMVALE_SOURCE_DIR) / "assets";

std::shared_ptr<const SkeletonData> Shipped(const std::string& file)
{
    return LoadSkeletonData(kAssets, file, std::filesystem::path(kAssets) / "art"); // strict: art files must exist, names must resolve
}

// Every animation the game plays by name, with the events it waits for; no other event may be keyed,
// so a hit is never reported twice.
using Events = std::set<std::string>;
const std::map<std::string, Events> kHeroAnimations = {
    {"Idle", {}}, {"Run", {}}, {"RunUp", {}}, {"RunWithWeapon", {}},
    {"Attack", {"OnBullet", "EndAttack"}}, {"Attack2", {"OnBullet", "EndAttack"}}, {"Attack3", {"OnBullet", "EndAttack"}},
    {"Open", {"OnBullet"}}, {"OpenWithWeapon", {"OnBullet"}}, {"Win", {}}, {"Jump", {"OnBullet"}},
    {"Pick", {"OnBullet"}}, {"Hurt", {}}, {"Push", {"OnBullet"}}, {"Die", {}}, {"HugHead", {}},
    {"PickClaws", {"OnBullet"}},
};
const std::map<std::string, Events> kPrincessAnimations = {{"Idle", {}}, {"Win", {}}, {"WinLoop", {}}};

std::vector<std::string> ConfigSkinNames(const std::string& config)
{
    std::ifstream in(kAssets / "config" / config);
    const auto json = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& skin : json.at("SkinDatas")) {
        names.push_back(skin.at("SkinName").get<std::string>());
    }
    names.push_back(json.at("SkinNameDefault").get<std::string>());
    return names;
}

// The art drawn, back to front, for a skin composed as the hero's item handling composes it.
std::vector<std::string> DrawnArt(const std::shared_ptr<const SkeletonData>& data, const std::vector<std::string>& skins)
{
    Skeleton skeleton(data);
    Skin composed("skin");
    for (const auto& name : skins) {
        composed.AddSkin(*data->FindSkin(name));
    }
    skeleton.SetSkin(std::move(composed));
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
    std::vector<std::string> art;
    for (const auto& item : ComputeDrawList(skeleton)) {
        art.emplace_back(item.Art);
    }
    return art;
}

struct Figure {
    const char* File;
    const char* Config;
    const std::map<std::string, Events>* Animations;
    float MinHeight, MaxHeight;
};
const Figure kFigures[] = {
    {"skeletons/hero.json", "hero.json", &kHeroAnimations, 1.45f, 1.8f},
    {"skeletons/princess.json", "princess.json", &kPrincessAnimations, 1.35f, 1.65f},
};

TEST(ShippedSkeletons, HaveEveryAnimationWithExactlyTheEventsTheGameWaitsFor)
{
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(figure.File);
        const auto data = Shipped(figure.File);
        for (const auto& [name, expected] : *figure.Animations) {
            SCOPED_TRACE(name);
            const Animation* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr);
            Events keyed;
            for (const auto& event : animation->Events()) {
                EXPECT_TRUE(keyed.insert(event.Name).second) << event.Name << " is keyed twice";
            }
            EXPECT_EQ(keyed, expected);
        }
        EXPECT_EQ(data->Animations().size(), figure.Animations->size()) << "an animation nobody plays";
    }
}

TEST(ShippedSkeletons, AttacksHitBeforeTheyEnd)
{
    const auto data = Shipped("skeletons/hero.json");
    for (const char* name : {"Attack", "Attack2", "Attack3"}) {
        SCOPED_TRACE(name);
        const Animation& attack = *data->FindAnimation(name);
        std::map<std::string, float> at;
        for (const auto& event : attack.Events()) {
            at[event.Name] = event.Time;
        }
        EXPECT_GT(at["OnBullet"], 0.1f);
        EXPECT_LT(at["OnBullet"], at["EndAttack"]);
        EXPECT_LT(at["EndAttack"], attack.Duration());
    }
}

TEST(ShippedSkeletons, WearEverySkinTheConfigNamesAndEachLooksDifferent)
{
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(figure.File);
        const auto data = Shipped(figure.File);
        std::map<std::vector<std::string>, std::string> looks;
        for (const auto& name : ConfigSkinNames(figure.Config)) {
            SCOPED_TRACE(name);
            ASSERT_NE(data->FindSkin(name), nullptr);
            auto art = DrawnArt(data, {name});
            std::sort(art.begin(), art.end());
            const auto [seen, fresh] = looks.emplace(art, name);
            EXPECT_TRUE(fresh || seen->second == name) << "looks exactly like " << seen->second;
        }
    }
}

TEST(ShippedSkeletons, StandOnTheirOriginAtTheirHeight)
{
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(figure.File);
        const auto data = Shipped(figure.File);
        const std::string skin = ConfigSkinNames(figure.Config).back();
        Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin(skin));
        skeleton.SetSlotsToSetupPose();
        skeleton.UpdateWorldTransform();
        float bottom = 1e9f, top = -1e9f, left = 1e9f, right = -1e9f;
        for (const auto& item : ComputeDrawList(skeleton)) {
            for (const Vec2& corner : item.Corners) {
                bottom = std::min(bottom, corner.y);
                top = std::max(top, corner.y);
                left = std::min(left, corner.x);
                right = std::max(right, corner.x);
            }
        }
        // The art's rectangles carry a little margin round the outline.
        EXPECT_NEAR(bottom, 0, 0.06f);
        EXPECT_GE(top, figure.MinHeight);
        EXPECT_LE(top, figure.MaxHeight);
        EXPECT_LT(left, -0.3f);
        EXPECT_GT(right, 0.3f);
    }
}

// Weapons and equipment are composed over whatever the hero wears: each may only fill its own slots.
struct Item {
    const char* Skin;
    std::vector<std::pair<const char*, const char*>> Fills; // slot, attachment
};
const Item kItems[] = {
    {"weapon_sword", {{"weapon", "weapon"}}},     {"weapon_axe", {{"weapon", "weapon"}}},
    {"weapon_mace", {{"weapon", "weapon"}}},      {"weapon_spear", {{"weapon", "weapon"}}},
    {"weapon_bow", {{"weapon", "weapon"}}},       {"weapon_hammer", {{"weapon", "weapon"}}},
    {"weapon_knife", {{"weapon", "weapon"}}},     {"weapon_staff", {{"weapon", "weapon"}}},
    {"equipment_shield", {{"shield", "shield"}}}, {"equipment_helmet", {{"hat", "hat"}}},
    {"equipment_gloves", {{"hand_back", "hand"}, {"hand_front", "hand"}}},
};

TEST(ShippedSkeletons, WeaponAndEquipmentSkinsFillOnlyTheirSlots)
{
    const auto data = Shipped("skeletons/hero.json");
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.Skin);
        const Skin* skin = data->FindSkin(item.Skin);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->Size(), item.Fills.size());
        for (const auto& [slot, attachment] : item.Fills) {
            const int index = data->FindSlot(slot);
            ASSERT_GE(index, 0) << slot;
            EXPECT_TRUE(skin->Has(index, attachment)) << slot;
        }
    }
}

TEST(ShippedSkeletons, WeaponsAndTheShieldShowWhateverTheHeroWears)
{
    const auto data = Shipped("skeletons/hero.json");
    const Skin& shield = *data->FindSkin("equipment_shield");
    const Attachment* shieldArt = shield.GetAttachment(data->FindSlot("shield"), "shield");
    for (const auto& worn : ConfigSkinNames("hero.json")) {
        for (const Item& item : kItems) {
            const std::string name = item.Skin;
            if (name.rfind("weapon_", 0) != 0) {
                continue;
            }
            SCOPED_TRACE(worn + " with " + name);
            const Attachment* weapon = data->FindSkin(name)->GetAttachment(data->FindSlot("weapon"), "weapon");
            const auto art = DrawnArt(data, {name, "equipment_shield", worn});
            EXPECT_EQ(std::count(art.begin(), art.end(), weapon->Art), 1);
            EXPECT_EQ(std::count(art.begin(), art.end(), shieldArt->Art), 1);
        }
    }
}

} // namespace
} // namespace brimvale::engine::tests
