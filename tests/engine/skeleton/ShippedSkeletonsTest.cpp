/*
 * Loads the skeleton files and floor item pictures from the assets folder and compares them with
 * tables of what the game expects. One group of tests reads animations and checks names, lengths
 * and event times. Another poses a skeleton, computes its draw list and looks at the art names or
 * at how far the corners reach. Skins to try come from the config files, so a skin named there but
 * absent from the skeleton fails here. The last test rasterises the item pictures and counts their
 * solid pixels.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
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

// The path is relative to the assets folder. Draw items refer into the returned data, so callers
// hold it in a variable while they read them.
std::shared_ptr<const SkeletonData> Shipped(const std::string& file)
{
    return LoadSkeletonData(kAssets, file, std::filesystem::path(kAssets) / "art"); // strict: art files must exist, names must resolve
}

// Every animation the game plays by name, with the events it waits for; no other event may be keyed,
// so a hit is never reported twice.
using Events = std::set<std::string>;
// An empty set is a demand too: that animation must key no event at all. The number of rows is
// also compared with the file, so an animation added to or removed from the file needs the same
// change here.
const std::map<std::string, Events> kHeroAnimations = {
    {"Idle", {}}, {"Run", {}}, {"RunUp", {}}, {"RunWithWeapon", {}},
    {"Attack", {"OnBullet", "EndAttack"}}, {"Attack2", {"OnBullet", "EndAttack"}}, {"Attack3", {"OnBullet", "EndAttack"}},
    {"Open", {"OnBullet"}}, {"OpenWithWeapon", {"OnBullet"}}, {"Win", {}}, {"Jump", {"OnBullet"}},
    {"Pick", {"OnBullet"}}, {"Hurt", {}}, {"Push", {"OnBullet"}}, {"Die", {}}, {"HugHead", {}},
    {"PickClaws", {"OnBullet"}},
    {"AttackAxe", {"OnBullet", "EndAttack"}}, {"AttackBow", {"OnBullet", "EndAttack"}},
    {"AttackThrow", {"OnBullet", "EndAttack"}}, {"AttackCast", {"OnBullet", "EndAttack"}},
    {"AttackPunch", {"OnBullet", "EndAttack"}},
};
const std::map<std::string, Events> kPrincessAnimations = {{"Idle", {}}, {"Win", {}}, {"WinLoop", {}}};

// Returns the listed skins with the default one last, which the height test relies on when it
// takes back(). A default that is also listed appears twice. A file that cannot be opened makes
// parse throw, and a missing key makes at() throw, so the test fails either way.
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
        // Each name must be a skin of this data, because the result of the lookup is dereferenced
        // directly.
        composed.AddSkin(*data->FindSkin(name));
    }
    skeleton.SetSkin(std::move(composed));
    // This comes after SetSkin so that the slots going back to their setup pose take their
    // attachments from the composed skin.
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateWorldTransform();
    std::vector<std::string> art;
    for (const auto& item : ComputeDrawList(skeleton)) {
        // The names are copied into strings, so the result may outlive the skeleton and its data.
        art.emplace_back(item.Art);
    }
    return art;
}

struct Figure {
    const char* File;
    const char* Config;
    const std::map<std::string, Events>* Animations;
    // Inclusive limits for the top of the drawn art in skeleton units. The bottom is checked to
    // lie near 0, so the top is the figure's height.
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
                // The set would swallow a repeated event, so the result of the insertion is what
                // reveals one keyed twice.
                EXPECT_TRUE(keyed.insert(event.Name).second) << event.Name << " is keyed twice";
            }
            EXPECT_EQ(keyed, expected);
        }
        // Every expected name was found above, so equal counts mean that the file holds no further
        // animation.
        EXPECT_EQ(data->Animations().size(), figure.Animations->size()) << "an animation nobody plays";
    }
}

TEST(ShippedSkeletons, AttacksHitBeforeTheyEnd)
{
    const auto data = Shipped("skeletons/hero.json");
    // The weapons' own attacks replace "Attack" in a fight, so they must keep to its rhythm: a
    // wind-up before the hit and a short recovery, or the fight drags.
    for (const char* name : {"Attack", "Attack2", "Attack3", "AttackAxe", "AttackBow", "AttackThrow", "AttackCast",
                             "AttackPunch"}) {
        SCOPED_TRACE(name);
        const Animation& attack = *data->FindAnimation(name);
        std::map<std::string, float> at;
        for (const auto& event : attack.Events()) {
            at[event.Name] = event.Time;
        }
        // The map yields 0 for an event that is not keyed, so a missing OnBullet fails this line
        // and a missing EndAttack fails the next.
        EXPECT_GT(at["OnBullet"], 0.1f);
        EXPECT_LT(at["OnBullet"], at["EndAttack"]);
        // The comparison is strict: some recovery must remain after EndAttack.
        EXPECT_LT(at["EndAttack"], attack.Duration());
        EXPECT_GE(attack.Duration(), 0.4375f);
        EXPECT_LE(attack.Duration(), 0.6f);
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
            // Sorting makes the key independent of drawing order: two skins that draw the same art
            // count as alike even if they layer it differently.
            std::sort(art.begin(), art.end());
            const auto [seen, fresh] = looks.emplace(art, name);
            // When the key is already present, emplace keeps the old entry and `seen` points to
            // it. The same name may come round twice, since the default skin is appended to the
            // list, and that is no clash.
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
        // The limits start inside out so that the first corner replaces them. If nothing is drawn,
        // bottom stays at 1e9 and the check against 0 fails.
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
        // Art must reach past 0.3 on both sides, so a figure drawn wholly to one side of its
        // origin fails.
        EXPECT_LT(left, -0.3f);
        EXPECT_GT(right, 0.3f);
    }
}

// Weapons and equipment are composed over whatever the hero wears: each may only fill its own slots.
struct Item {
    const char* Skin;
    std::vector<std::pair<const char*, const char*>> Fills; // slot, attachment
};
// Each row lists everything its skin may fill. The gloves fill two slots, one for each hand, under
// the same attachment name.
const Item kItems[] = {
    {"weapon_sword", {{"weapon", "weapon"}}},     {"weapon_axe", {{"weapon", "weapon"}}},
    {"weapon_mace", {{"weapon", "weapon"}}},      {"weapon_spear", {{"weapon", "weapon"}}},
    {"weapon_bow", {{"weapon", "weapon"}}},       {"weapon_hammer", {{"weapon", "weapon"}}},
    {"weapon_knife", {{"weapon", "weapon"}}},     {"weapon_staff", {{"weapon", "weapon"}}},
    {"weapon_katana", {{"weapon", "weapon"}}},    {"weapon_pollaxe", {{"weapon", "weapon"}}},
    {"weapon_shuriken", {{"weapon", "weapon"}}},  {"weapon_blood", {{"weapon", "weapon"}}},
    {"weapon_fire", {{"weapon", "weapon"}}},      {"weapon_ice", {{"weapon", "weapon"}}},
    {"weapon_electric", {{"weapon", "weapon"}}},  {"weapon_poison", {{"weapon", "weapon"}}},
    {"weapon_gloves", {{"weapon", "weapon"}}},    {"weapon_claws", {{"weapon", "weapon"}}},
    {"weapon_food", {{"weapon", "weapon"}}},      {"weapon_holywater", {{"weapon", "weapon"}}},
    {"weapon_key", {{"weapon", "weapon"}}},
    {"equipment_shield", {{"shield", "shield"}}}, {"equipment_helmet", {{"hat", "hat"}}},
    {"equipment_gloves", {{"hand_back", "hand"}, {"hand_front", "hand"}}},
};

TEST(ShippedSkeletons, WeaponAndEquipmentSkinsFillOnlyTheirSlots)
{
    const auto data = Shipped("skeletons/hero.json");
    // A look added to the file without a row here would go unchecked.
    for (const Skin& skin : data->Skins()) {
        const std::string& name = skin.Name();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        if (name.rfind("weapon_", 0) == 0 || name.rfind("equipment_", 0) == 0) {
            EXPECT_TRUE(std::any_of(std::begin(kItems), std::end(kItems),
                                    [&](const Item& item) { return name == item.Skin; }))
                << name << " has no row in kItems";
        }
    }
    for (const Item& item : kItems) {
        SCOPED_TRACE(item.Skin);
        const Skin* skin = data->FindSkin(item.Skin);
        ASSERT_NE(skin, nullptr);
        // The size must equal the number of listed pairs and each pair must be present below,
        // which together rule out a skin that also fills some other slot.
        EXPECT_EQ(skin->Size(), item.Fills.size());
        for (const auto& [slot, attachment] : item.Fills) {
            const int index = data->FindSlot(slot);
            // A negative index means that the slot does not exist; stop before using it for the
            // lookup.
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
            // The worn skin is added last, after the two pieces it must leave in place.
            const auto art = DrawnArt(data, {name, "equipment_shield", worn});
            // A count of 0 means that the worn skin hides or replaces the piece, and 2 that it is
            // drawn twice.
            EXPECT_EQ(std::count(art.begin(), art.end(), weapon->Art), 1);
            EXPECT_EQ(std::count(art.begin(), art.end(), shieldArt->Art), 1);
        }
    }
}

// Traps and chests: the game waits for these exact lengths and hit times, and the level tool times
// its plans by them, so a retimed animation must fail here first.
struct TrapFile {
    const char* File;
    float AttackDuration;
    // Events of the Attack animation in the order they are keyed, with their times in seconds. An
    // empty list means that there must be none.
    std::vector<std::pair<const char*, float>> Events;
    // The height limit holds for every sampled pose. The width limit holds strictly at the start
    // of an animation and with 0.4 to spare afterwards.
    float MaxWidth, MaxHeight;
};
const TrapFile kTraps[] = {
    {"skeletons/traps/Thorn.json", 0.4f, {}, 1.1f, 1.2f},
    {"skeletons/traps/Bow.json", 0.6f, {{"OnBullet", 0.3f}}, 1.1f, 1.2f},
    {"skeletons/chest.json", 0.6f, {}, 1.2f, 1.25f},
};

// Where the drawn art reaches: left, bottom, right, top.
std::array<float, 4> Reach(const Skeleton& skeleton)
{
    std::array<float, 4> reach = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& item : ComputeDrawList(skeleton)) {
        for (const Vec2& corner : item.Corners) {
            // The braces build a whole new array before it is assigned, so all four values are
            // worked out from the old reach.
            reach = {std::min(reach[0], corner.x), std::min(reach[1], corner.y), std::max(reach[2], corner.x),
                     std::max(reach[3], corner.y)};
        }
    }
    return reach;
}

TEST(ShippedSkeletons, TrapsAndTheChestKeepTheirTimingAndStandOnTheFloor)
{
    for (const TrapFile& trap : kTraps) {
        SCOPED_TRACE(trap.File);
        const auto data = Shipped(trap.File);
        ASSERT_NE(data->FindAnimation("Idle"), nullptr);
        const Animation* attack = data->FindAnimation("Attack");
        ASSERT_NE(attack, nullptr);
        // Idle and Attack were both found, so a count of two leaves room for nothing else.
        EXPECT_EQ(data->Animations().size(), 2u) << "an animation nobody plays";
        EXPECT_FLOAT_EQ(attack->Duration(), trap.AttackDuration);
        std::vector<std::pair<std::string, float>> events;
        for (const auto& event : attack->Events()) {
            events.emplace_back(event.Name, event.Time);
        }
        // Stop on a different count, because the loop below indexes both lists with the same
        // number.
        ASSERT_EQ(events.size(), trap.Events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].first, trap.Events[i].first);
            EXPECT_FLOAT_EQ(events[i].second, trap.Events[i].second);
        }
        EXPECT_TRUE(data->FindAnimation("Idle")->Events().empty());

        // The origin is the floor it stands on, through every pose of both animations.
        Skeleton skeleton(data);
        for (const char* name : {"Idle", "Attack"}) {
            const Animation& animation = *data->FindAnimation(name);
            for (int step = 0; step <= 20; ++step) {
                // The 21 samples include both ends. For an attack of 0.6 s they lie 0.03 s apart,
                // and step 10 falls on 0.3 s.
                const float time = animation.Duration() * static_cast<float>(step) / 20;
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(time));
                // One skeleton serves all samples, so it is reset first; otherwise whatever this
                // animation does not key would keep its value from an earlier sample.
                skeleton.SetToSetupPose();
                animation.Apply(skeleton, time);
                skeleton.UpdateWorldTransform();
                const auto [left, bottom, right, top] = Reach(skeleton);
                EXPECT_NEAR(bottom, 0, 0.03f);
                EXPECT_LE(top, trap.MaxHeight);
                EXPECT_LE(right - left, trap.MaxWidth + 0.4f); // a bolt in flight or a chest's glow reaches further
                // The first pose is the resting look: it must fill at least 0.7 units of width and
                // keep within the tighter limit, without the allowance above.
                if (step == 0) {
                    EXPECT_GE(right - left, 0.7f);
                    EXPECT_LE(right - left, trap.MaxWidth);
                }
            }
        }
    }
}

TEST(ShippedSkeletons, TheChestStaysOpenOnceItsAttackHasPlayed)
{
    const auto data = Shipped("skeletons/chest.json");
    const Animation& attack = *data->FindAnimation("Attack");
    auto drawnAt = [&](float time) {
        // A fresh skeleton for each call, so nothing carries over from the pose at another time.
        Skeleton skeleton(data);
        attack.Apply(skeleton, time);
        skeleton.UpdateWorldTransform();
        // A set, so the comparisons below ask which art is shown, not in what order or how often.
        std::set<std::string> art;
        for (const auto& item : ComputeDrawList(skeleton)) {
            art.emplace(item.Art);
        }
        return art;
    };
    const auto closed = drawnAt(0);
    const auto open = drawnAt(attack.Duration());
    EXPECT_NE(closed, open);
    // The attack lasts 0.6 s by kTraps, so the open look must already be there at 0.45 s.
    EXPECT_EQ(drawnAt(attack.Duration() * 0.75f), open) << "the lid must be open well before the end and stay so";
}

// Every floor item the levels place is drawn from art/items/<ItemName>.svg at 0.9 x 0.9 units
// (the wall 1 x 1.4), so each file must exist, have that aspect and draw something.
struct ItemSprite {
    // The stem of the file name under art/items, with the same capitals.
    const char* Name;
    float Aspect; // height / width
};
const ItemSprite kItemSprites[] = {
    {"Archery", 1}, {"Axe", 1},   {"Blood", 1},    {"Electric", 1}, {"Fire", 1},      {"Ice", 1},
    {"Poison", 1},  {"Katana", 1}, {"Knife", 1},   {"Mace", 1},     {"Pollaxe", 1},   {"Shuriken", 1},
    {"Sword", 1},   {"Gloves", 1}, {"Food", 1},    {"HolyWater", 1}, {"Key", 1},      {"Shield", 1},
    {"Claws", 1},   {"Bomb", 1},   {"Wall", 1.4f},
};

TEST(ShippedSkeletons, EveryFloorItemHasASpriteThatDraws)
{
    // Matches a box that starts at 0 0 and captures its width and height. The backslash before the
    // closing quote keeps the bracket and quote from ending the raw string early; the regex still
    // reads it as a plain quote.
    const std::regex viewBox(R"(viewBox="0 0 ([0-9.]+) ([0-9.]+)\")");
    for (const ItemSprite& sprite : kItemSprites) {
        SCOPED_TRACE(sprite.Name);
        const auto path = kAssets / "art" / "items" / (std::string(sprite.Name) + ".svg");
        std::ifstream in(path);
        ASSERT_TRUE(in) << path;
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        std::smatch box;
        ASSERT_TRUE(std::regex_search(svg, box, viewBox));
        // Group 2 is the height and group 1 the width, so a box of 100 by 140 gives 1.4.
        EXPECT_NEAR(std::stof(box[2].str()) / std::stof(box[1].str()), sprite.Aspect, 0.01f);

        // nanosvg skips what it cannot read without a word, so look at what it drew.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        // A height of 0 lets the height follow from the picture's shape: 64 rows for a square item
        // and about 90 for the wall.
        SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, 64, 0);
        // The loader leaves the stream open, so it is closed here. The stream reads directly from
        // `svg`, which must live until then.
        SDL_RWclose(rw);
        ASSERT_NE(drawn, nullptr) << IMG_GetError();
        // This format fixes the byte order as red, green, blue, alpha on any platform, which the
        // alpha lookup below depends on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        ASSERT_NE(rgba, nullptr);
        int opaque = 0;
        for (int y = 0; y < rgba->h; ++y) {
            // Rows are pitch bytes apart, which may be more than four bytes for each pixel of the
            // width.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                // The fourth byte is alpha. Faint glows and soft edges at 200 or below do not
                // count as solid.
                opaque += row[x * 4 + 3] > 200 ? 1 : 0;
            }
        }
        // Taken before the surface is freed. For a 64 x 64 picture the area is 4096, so more than
        // 341 and fewer than 3891 pixels must be solid.
        const int area = rgba->w * rgba->h;
        SDL_FreeSurface(rgba);
        // Something solid at phone size, and room round it: a slim blade laid across the square
        // still fills a twelfth of it.
        EXPECT_GT(opaque, area / 12);
        EXPECT_LT(opaque, area * 95 / 100);
    }
}

} // namespace
} // namespace brimvale::engine::tests
