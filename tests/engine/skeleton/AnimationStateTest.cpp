/*
 * Plays the knight skeleton's animations in chosen time steps and checks which events and
 * completions an AnimationState reports, how often and in what order. The journal gathers the
 * reports as text lines, and taking them empties it, so an expectation covers the steps since the
 * previous take. SetAnimation chooses what plays, Update moves time on and raises the reports, and
 * Apply writes the reached pose into a skeleton.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "SkeletonTestSupport.h"

namespace brimvale::engine::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AnimationStateTest : public ::testing::Test {
protected:
    // Members are built in this order: the skeleton and the state need the data, and the journal
    // needs the state.
    std::shared_ptr<const SkeletonData> data_ = LoadKnight();
    Skeleton skeleton_{data_};
    AnimationState state_{data_};
    StateJournal journal_{state_};
};

// Idle lasts 1 s with events Begin at 0, Step at 0.5 and End at 1.
TEST_F(AnimationStateTest, EventsFireOncePerPassAcrossWrapsAndLargeSteps)
{
    state_.SetAnimation("Idle", true);
    state_.Update(0.25f);
    EXPECT_THAT(journal_.Take(), ElementsAre("Begin@0 (Idle)"));
    state_.Update(0.5f);
    EXPECT_THAT(journal_.Take(), ElementsAre("Step@0.5 (Idle)"));
    // Landing exactly on the end of a loop: that loop's end, its completion and the next loop's
    // start, and nothing of them again on the following step.
    state_.Update(0.25f);
    EXPECT_THAT(journal_.Take(), ElementsAre("End@1 (Idle)", "complete Idle", "Begin@0 (Idle)"));
    state_.Update(0.25f);
    EXPECT_THAT(journal_.Take(), IsEmpty());
    // One step over two whole loops reports each of their moments in time order.
    state_.Update(2);
    EXPECT_THAT(journal_.Take(), ElementsAre("Step@0.5 (Idle)", "End@1 (Idle)", "complete Idle", "Begin@0 (Idle)",
                                             "Step@0.5 (Idle)", "End@1 (Idle)", "complete Idle", "Begin@0 (Idle)"));
    // The steps add up to 3.25 s, so three loops of 1 s are behind and 0.25 s of the fourth has
    // played.
    EXPECT_NEAR(state_.CurrentTime(), 0.25f, 1e-5f);
    EXPECT_EQ(state_.Current()->CompletedLoops(), 3);
}

TEST_F(AnimationStateTest, FramesOfGameTimeCompleteEveryLoop)
{
    state_.SetAnimation("Idle", true);
    for (int frame = 0; frame < 285; ++frame) { // 4.75 s at 60 frames a second
        state_.Update(1.0f / 60.0f);
    }
    const auto lines = journal_.Take();
    const auto count = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line); };
    // 4.75 s passes 0, 1, 2, 3 and 4 and the five half-seconds from 0.5 to 4.5, but just four loop
    // ends. 1/60 has no exact float value, so frames need not land on these moments, and no report
    // may be lost or doubled for that.
    EXPECT_EQ(count("Begin@0 (Idle)"), 5);
    EXPECT_EQ(count("Step@0.5 (Idle)"), 5);
    EXPECT_EQ(count("End@1 (Idle)"), 4);
    EXPECT_EQ(count("complete Idle"), 4);
}

// Die lasts 0.5 s, scales the root to (1.5, 0.5) and fires Fall at 0.25.
TEST_F(AnimationStateTest, OneShotCompletesOnceAndHoldsItsLastPose)
{
    state_.SetAnimation("Die", false);
    state_.Update(0.2f);
    EXPECT_THAT(journal_.Take(), IsEmpty());
    // From 0.2 s this step passes both Fall at 0.25 and the end at 0.5; the time then stays at 0.5
    // instead of running on to 2.2.
    state_.Update(2);
    EXPECT_THAT(journal_.Take(), ElementsAre("Fall@0.25 (Die)", "complete Die"));
    for (int frame = 0; frame < 3; ++frame) {
        state_.Update(1);
    }
    EXPECT_THAT(journal_.Take(), IsEmpty());
    EXPECT_TRUE(state_.Current()->IsComplete());
    EXPECT_EQ(state_.CurrentName(), "Die");
    EXPECT_FLOAT_EQ(state_.CurrentTime(), 0.5f);
    state_.Apply(skeleton_);
    EXPECT_FLOAT_EQ(skeleton_.FindBone("root")->ScaleX, 1.5f);
    EXPECT_FLOAT_EQ(skeleton_.FindBone("root")->ScaleY, 0.5f);
}

// Attack lasts 0.6 s: OnBullet at 0.3 carries 1.5, EndAttack at 0.5 carries "sword".
TEST_F(AnimationStateTest, ListenerThatStartsAnotherAnimationEndsTheOldOnesReports)
{
    bool idleOnBullet = true;
    std::vector<std::string> payloads;
    state_.AddEventListener([&](const TrackEntry&, const AnimationEvent& event) {
        if (event.Name == "OnBullet") {
            payloads.push_back(std::to_string(event.Float()));
            if (idleOnBullet) {
                state_.SetAnimation("Idle", true);
            }
        } else if (event.Name == "EndAttack") {
            payloads.emplace_back(event.String());
        }
    });
    state_.SetAnimation("Attack", false);
    state_.Update(5);
    EXPECT_THAT(journal_.Take(), ElementsAre("OnBullet@0.3 (Attack)"));
    EXPECT_EQ(state_.CurrentName(), "Idle");
    // The step had 4.7 s left after OnBullet, but none of it goes to Idle, which waits at 0 with
    // its Begin unreported until the next Update.
    EXPECT_FLOAT_EQ(state_.CurrentTime(), 0);
    state_.Update(0.1f);
    EXPECT_THAT(journal_.Take(), ElementsAre("Begin@0 (Idle)"));

    // Left alone, the attack reports both its events and ends.
    idleOnBullet = false;
    state_.SetAnimation("Attack", false);
    state_.Update(0.55f);
    state_.Update(0.55f);
    EXPECT_THAT(journal_.Take(), ElementsAre("OnBullet@0.3 (Attack)", "EndAttack@0.5 (Attack)", "complete Attack"));
    // The first 1.5 comes from the interrupted attack, the other two entries from the full one;
    // std::to_string writes six decimals.
    EXPECT_THAT(payloads, ElementsAre("1.500000", "1.500000", "sword"));
}

TEST_F(AnimationStateTest, CompletionListenerThatStartsAnotherAnimationEndsTheLoop)
{
    state_.AddCompleteListener([&](const TrackEntry& entry) {
        // Without this check Die's own completion would start Die again.
        if (entry.Name() == "Idle") {
            state_.SetAnimation("Die", false);
        }
    });
    state_.SetAnimation("Idle", true);
    state_.Update(2.5f);
    // 2.5 s would cover two and a half loops; the switch at 1 s drops the rest, including the
    // Begin of a second loop.
    EXPECT_THAT(journal_.Take(), ElementsAre("Begin@0 (Idle)", "Step@0.5 (Idle)", "End@1 (Idle)", "complete Idle"));
    state_.Update(1);
    EXPECT_THAT(journal_.Take(), ElementsAre("Fall@0.25 (Die)", "complete Die"));
}

TEST_F(AnimationStateTest, TimeScaleAndRefusedNames)
{
    state_.SetAnimation("Idle", true);
    state_.SetTimeScale(2);
    state_.Update(0.3f);
    EXPECT_NEAR(state_.CurrentTime(), 0.6f, 1e-5f);
    EXPECT_THAT(journal_.Take(), ElementsAre("Begin@0 (Idle)", "Step@0.5 (Idle)"));
    state_.SetTimeScale(0);
    state_.Update(10);
    EXPECT_NEAR(state_.CurrentTime(), 0.6f, 1e-5f);
    EXPECT_THROW(state_.SetTimeScale(-1), std::invalid_argument);

    const WarningCapture warnings;
    // A refused name returns false, leaves Idle playing and gives one warning that quotes both
    // names.
    EXPECT_FALSE(state_.SetAnimation("Dance", true));
    EXPECT_EQ(state_.CurrentName(), "Idle");
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_THAT(warnings.Lines()[0], HasSubstr("\"Dance\""));
    EXPECT_THAT(warnings.Lines()[0], HasSubstr("\"knight\""));
}

TEST_F(AnimationStateTest, ListenerOfADestroyedOwnerIsNotCalled)
{
    auto owner = std::make_shared<LifeToken>();
    int calls = 0;
    state_.AddCompleteListener([&](const TrackEntry&) { ++calls; }, owner);
    state_.SetAnimation("Die", false);
    // The token object still exists here; clearing its flag is enough to silence the listener,
    // while the journal goes on recording.
    owner->alive = false;
    state_.Update(1);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(journal_.Take(), ElementsAre("Fall@0.25 (Die)", "complete Die"));
}

} // namespace
} // namespace brimvale::engine::tests
