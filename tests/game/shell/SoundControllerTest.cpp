/*
 * Tests which clips the sound controller sends to the speakers and which requests it logs. A fake
 * speaker records each call, with the loop flag spelled out for music, and the fixture runs one
 * frame so that the clip table is ready. Logging and playing are separate: a request is logged
 * even when the sound or music switch keeps it silent. The last test skips that frame on purpose,
 * to show a controller whose table is still empty.
 */
#include <string>
#include <vector>

#include "game/ShellFixture.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// Records what reached the speakers.
struct Speakers final : engine::AudioOutput {
    std::vector<std::string> played;
    void PlayEffect(const std::string& clip) override { played.push_back("effect " + clip); }
    void PlayMusic(const std::string& clip, bool loop) override
    {
        // The flag becomes part of the text, so a track that was meant to loop but was started
        // once fails the comparison.
        played.push_back(std::string(loop ? "loop " : "once ") + clip);
    }
    void PauseMusic() override { played.push_back("pause"); }
};

class SoundTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        sound = managers->AddComponent<SoundController>(&speakers);
        engine.Frame(0.01); // the clip table is filled on the first frame
    }

    // The enum value is the index into the table. Using at() makes a type beyond the end throw
    // instead of reading past it.
    std::string ClipOf(SoundType type) const { return sound->AudioClips().at(static_cast<std::size_t>(type)); }

    Speakers speakers;
    engine::Handle<SoundController> sound;
};

} // namespace

TEST_F(SoundTest, EveryTypeHasItsPlaceInTheClipTable)
{
    // Ties the size of the table to the enum: a change in the number of entries has to be made
    // here as well. An ASSERT, because the lookup below relies on the table being filled.
    ASSERT_EQ(sound->AudioClips().size(), 70u);
    EXPECT_FALSE(ClipOf(SoundType::ButtonClick).empty());
    EXPECT_TRUE(sound->MusicLoops());
}

TEST_F(SoundTest, SwitchesAreReadAtEveryRequestAndEveryRequestIsLogged)
{
    services.Log.Clear();
    sound->PlayOnce(SoundType::OpenPopup);
    // Changed straight in Data, without telling the controller, so the next request can be silent
    // only if the controller reads the switch again.
    Data::SetSoundState(false);
    sound->PlayOnce(SoundType::OpenPopup);
    Data::SetMusicState(false);
    sound->PlayBackground(SoundType::BackgroundInGame);
    Data::SetMusicState(true);
    sound->PlayBackground(SoundType::BackgroundHome);
    sound->PlayBackground(SoundType::BackgroundHome); // the same track starts again from its beginning

    // Five requests give three plays. The second OpenPopup and BackgroundInGame were silenced by
    // their switches, and the repeated home track counts twice.
    const std::vector<std::string> expected{"effect " + ClipOf(SoundType::OpenPopup),
                                            "loop " + ClipOf(SoundType::BackgroundHome),
                                            "loop " + ClipOf(SoundType::BackgroundHome)};
    EXPECT_EQ(speakers.played, expected);
    EXPECT_EQ(services.Log.Sounds, (std::vector<std::string>{"OpenPopup", "OpenPopup", "BackgroundInGame",
                                                             "BackgroundHome", "BackgroundHome"}));
}

TEST_F(SoundTest, RequestsBeforeTheTableIsFilledPlayNothing)
{
    // A separate object, so that it survives the destruction of the managers on the next line.
    auto other = engine.CreateObject("Other");
    engine.DestroyNow(*managers); // the registered controller goes
    auto fresh = other->AddComponent<SoundController>(&speakers);
    // No frame has run since the controller was added, so its table is still empty. The request
    // must be dropped without failing.
    fresh->PlayOnce(SoundType::Win);
    EXPECT_TRUE(speakers.played.empty());
}
