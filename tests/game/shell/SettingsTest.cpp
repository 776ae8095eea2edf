/*
 * Checks that the setting switches change the stored state, their own on and off looks and the
 * sound output together. The fixture gives the sound controller a fake speaker that writes down
 * each call, and Switch builds a setting row around two child objects. Tests toggle a row and then
 * read Data, the raw store and the list of calls. The settings popup's version label is checked
 * apart from the switches.
 */
#include "game/ShellFixture.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SettingItem.h"
#include "game/shell/sound/SettingPopup.h"
#include "game/shell/sound/SoundController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// Keeps calls in the order they arrive, each under a prefix that tells effects, music and pauses
// apart.
struct Speakers final : engine::AudioOutput {
    std::vector<std::string> played;
    void PlayEffect(const std::string& clip) override { played.push_back("effect " + clip); }
    void PlayMusic(const std::string& clip, bool) override { played.push_back("music " + clip); }
    void PauseMusic() override { played.push_back("pause"); }
};

class SettingsTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        managers->AddComponent<SoundController>(&speakers);
        engine.Frame(0.01);
    }

    engine::Handle<SettingItem> Switch(SettingType type)
    {
        auto row = engine.CreateObject("Switch");
        auto on = row->CreateChild("On");
        auto off = row->CreateChild("Off");
        auto item = row->AddComponent<SettingItem>(type, on, off);
        // Gives the new row a frame before a test looks at which child is active.
        engine.Frame(0.01);
        return item;
    }

    static bool Shows(const engine::Handle<engine::Object>& look) { return look->ActiveSelf(); }

    Speakers speakers;
};

} // namespace

TEST_F(SettingsTest, MusicSwitchPausesAndRestartsTheHomeTrack)
{
    auto music = Switch(SettingType::Music);
    EXPECT_TRUE(Shows(music->On));
    music->Toggle();
    EXPECT_FALSE(Data::MusicState());
    EXPECT_TRUE(Shows(music->Off));
    music->Toggle();
    // One call for switching off and one for switching on, so setting up has played nothing. It is
    // an ASSERT because the next lines index both entries.
    ASSERT_EQ(speakers.played.size(), 2u);
    EXPECT_EQ(speakers.played[0], "pause");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the clip name open.
    EXPECT_EQ(speakers.played[1].rfind("music ", 0), 0u);
    EXPECT_TRUE(Shows(music->On));
}

TEST_F(SettingsTest, VibrationChangesOnlyItsOwnSwitch)
{
    auto vibration = Switch(SettingType::Vibration);
    vibration->Toggle();
    // Vibration starts off, so one toggle turns it on, while sound and music start on.
    EXPECT_TRUE(Data::VibrateState());
    EXPECT_TRUE(Data::SoundState());
    EXPECT_TRUE(Data::MusicState());
    EXPECT_TRUE(speakers.played.empty());
    // The fallback of -1 tells a missing key from a stored 0. Sound has no key at all, which shows
    // that its true value above is a default and that the toggle wrote nothing for it.
    EXPECT_EQ(store.GetInt("VIBRATE_STATE", -1), 1);
    EXPECT_FALSE(store.HasKey("SOUND_STATE"));
}

TEST_F(SettingsTest, SoundOffSilencesEffectsButStillLogsTheRequest)
{
    Switch(SettingType::Sound)->Toggle();
    // Drops anything the toggle itself logged, so that only the request below is counted.
    services.Log.Clear();
    SoundController::Instance()->PlayOnce(SoundType::OpenPopup);
    EXPECT_TRUE(speakers.played.empty());
    EXPECT_EQ(services.Log.Sounds, (std::vector<std::string>{"OpenPopup"}));
}

TEST_F(SettingsTest, SettingsPopupShowsTheAppVersion)
{
    // Set before the popup is created and shown, since the label is filled from the device.
    device.Version = "1.2.3";
    auto object = engine.CreateObject("SettingPopup");
    auto label = object->CreateChild("Version")->AddComponent<engine::Text>();
    auto popup = object->AddComponent<SettingPopup>(label);
    popup->Init();
    popup->Show();
    EXPECT_EQ(label->Content, "Version 1.2.3");
}
