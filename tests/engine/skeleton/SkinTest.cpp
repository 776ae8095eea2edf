#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "SkeletonTestSupport.h"

namespace brimvale::engine::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The art each slot shows, by slot name; "-" for nothing.
std::string Shows(const Skeleton& skeleton, const char* slot)
{
    const Attachment* attachment = skeleton.FindSlot(slot)->GetAttachment();
    return attachment == nullptr ? "-" : attachment->Art;
}

TEST(SkeletonSkin, SwitchingSkinsChangesWhatSlotsShowAndAnUnknownNameIsRefused)
{
    Skeleton skeleton(LoadKnight());
    // No skin of its own: only the default skin's parts show.
    EXPECT_EQ(Shows(skeleton, "head"), "art/head.svg");
    EXPECT_EQ(Shows(skeleton, "hat"), "-");

    ASSERT_TRUE(skeleton.SetSkin("squire"));
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "squire");
    EXPECT_EQ(Shows(skeleton, "head"), "art/head_squire.svg");
    EXPECT_EQ(Shows(skeleton, "hat"), "art/cap.svg");
    EXPECT_EQ(Shows(skeleton, "body"), "art/body.svg"); // squire has none: the default skin's

    ASSERT_TRUE(skeleton.SetSkin("knight"));
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet.svg");

    const WarningCapture warnings;
    EXPECT_FALSE(skeleton.SetSkin("pirate"));
    EXPECT_EQ(skeleton.CurrentSkin()->Name(), "knight");
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet.svg");
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_THAT(warnings.Lines()[0], HasSubstr("\"pirate\""));
    EXPECT_THAT(warnings.Lines()[0], HasSubstr("\"knight\""));
}

TEST(SkeletonSkin, ComposedSkinLetsTheLaterSkinWin)
{
    const auto data = LoadKnight();
    const auto compose = [&](std::initializer_list<const char*> names) {
        Skin skin("skin");
        for (const char* name : names) {
            skin.AddSkin(*data->FindSkin(name));
        }
        return skin;
    };
    Skeleton skeleton(data);

    // Weapon, then equipment, then the worn skin: the worn helmet covers the iron one.
    skeleton.SetSkin(compose({"sword", "iron_helmet", "knight"}));
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet.svg");
    EXPECT_EQ(Shows(skeleton, "weapon"), "art/sword.svg");
    EXPECT_EQ(Shows(skeleton, "head"), "art/head_knight.svg");

    skeleton.SetSkin(compose({"knight", "iron_helmet"}));
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet_iron.svg");
    EXPECT_EQ(Shows(skeleton, "weapon"), "-");

    // Composing never touches the skins it was built from.
    EXPECT_EQ(data->FindSkin("knight")->GetAttachment(data->FindSlot("hat"), "hat")->Art, "art/helmet.svg");
}

TEST(SkeletonSkin, SetupPoseUndoesWhatAnAttachmentTimelineDid)
{
    const auto data = LoadKnight();
    Skeleton skeleton(data);
    ASSERT_TRUE(skeleton.SetSkin("squire"));
    AnimationState state(data);

    state.SetAnimation("Die", false);
    state.Update(1);
    state.Apply(skeleton);
    ASSERT_EQ(Shows(skeleton, "hat"), "-"); // cleared at 0.25
    ASSERT_NEAR(skeleton.FindSlot("body")->Tint.A, 0.5f, 1e-5f);

    // A new skin followed by the set-up pose shows the new skin whole, faded body included.
    ASSERT_TRUE(skeleton.SetSkin("knight"));
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet.svg");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->Tint.A, 1);

    // The next animation starts from the set-up pose of whatever the last one touched.
    state.SetAnimation("Die", false);
    state.Update(1);
    state.Apply(skeleton);
    ASSERT_EQ(Shows(skeleton, "hat"), "-");
    state.SetAnimation("Idle", true);
    state.Apply(skeleton);
    EXPECT_EQ(Shows(skeleton, "hat"), "art/helmet.svg");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->Tint.R, 1);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->ScaleX, 1);
}

TEST(SkeletonSkin, AttachmentTimelineShowsTheSetupAttachmentBeforeItsFirstKey)
{
    const auto data = LoadKnight();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation("Blink", true);
    state.Update(0.05f); // samples half-way between the keys, 0.1 s apart, across loops of 0.4 s
    std::vector<std::string> seen;
    for (int frame = 0; frame < 10; ++frame) {
        state.Apply(skeleton);
        seen.push_back(Shows(skeleton, "eyes"));
        state.Update(0.1f);
    }
    EXPECT_THAT(seen, ElementsAre("art/eyes.svg", "art/eyes_closed.svg", "art/eyes_closed.svg", "art/eyes.svg",
                                  "art/eyes.svg", "art/eyes_closed.svg", "art/eyes_closed.svg", "art/eyes.svg",
                                  "art/eyes.svg", "art/eyes_closed.svg"));
}

} // namespace
} // namespace brimvale::engine::tests
