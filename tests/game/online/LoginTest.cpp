/*
 * Types a name into the login popup, clicks OK and follows the result through to the server's
 * storage, the saved player data and the popup's own texts. The click starts a chain of calls that
 * is answered while Settle steps frames, so what is checked before Settle is the waiting state and
 * what is checked after it is the outcome. The country picker is tested through its rows, and the
 * country lookup on its own without a screen.
 */
#include "game/online/OnlineScreensFixture.h"
#include "game/shell/ConfigController.h"
#include "game/shell/events/EventController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

class LoginTest : public brimvale::testing::OnlineScreensTest {
protected:
    void Open(const std::string& name)
    {
        popups->Show<LoginPopup>();
        engine.Advance(0.5);
        Under(*login, "NameInput").GetComponent<engine::InputField>()->Value = name;
    }
    // A hidden warning reads as "", whatever text is still in it, so a test need not tell hidden
    // from empty.
    std::string Warning() { return Active(*login, "WarningText") ? TextOf(*login, "WarningText") : ""; }
    bool Connecting() { return Active(*login, "DisableButton") && Active(*login, "ConnectingText"); }
    bool HasAccount()
    {
        // The false asks for a lookup without making an account; otherwise the check would create
        // the very account it looks for.
        bool created = false;
        return storage->LogIn(Title, Data::CustomId(), false, "", created).has_value();
    }
};

TEST_F(LoginTest, ANameAndACountryLogInPostTheLevelKeepThePlayerIdAndRunTheNextStep)
{
    Data::SetIndexLevelCurrent(6);
    int logons = 0;
    login->Logon = [&] { ++logons; };
    Open("Ann");
    // Drops events logged while the screen opened, so the list checked below holds just those of
    // the login.
    services.Log.Clear();
    login->OnClickOkButton();
    // No frame has run yet: the click itself puts up the connecting state.
    EXPECT_TRUE(Connecting());
    Settle();

    const std::string id = Data::PlayerId();
    // Stops here on a failed login, before the id is used to fetch a profile that would not be
    // there.
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(storage->Profile(id)->DisplayName, "Ann|US"); // the fixed device's region
    const auto world = storage->Leaderboard(Title, "WORLD", 0, 10);
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].Value, 6);
    EXPECT_EQ(storage->Leaderboard(Title, "US", 0, 10).size(), 1u);
    EXPECT_EQ(services.Log.Events, (std::vector<std::string>{"LoginSuccess"}));

    // A second later the screen goes and the step runs; it stays set for the next login.
    EXPECT_TRUE(login->IsShown());
    // Settle's 12 frames of 1/60 s made only 0.2 s, so the popup was still up; this second takes
    // it past its delay.
    engine.Advance(1.0);
    EXPECT_FALSE(login->IsShown());
    EXPECT_EQ(logons, 1);
    EXPECT_TRUE(static_cast<bool>(login->Logon));
}

TEST_F(LoginTest, EachFailureShowsItsTextAndKeepsTheInput)
{
    // Empty: nothing is sent.
    Open("");
    login->OnClickOkButton();
    Settle();
    EXPECT_EQ(Warning(), LoginPopup::EmptyName);
    EXPECT_FALSE(HasAccount());

    // No network.
    Under(*login, "NameInput").GetComponent<engine::InputField>()->Value = "Ann";
    client->SetReachable(false);
    login->OnClickOkButton();
    // The click clears the empty-name warning at once, before the new attempt has failed.
    EXPECT_EQ(Warning(), "");
    Settle();
    EXPECT_EQ(Warning(), LoginPopup::NoNetwork);
    EXPECT_FALSE(Connecting());

    // The name is another account's: this one is made but keeps no name.
    client->SetReachable(true);
    // The stored name includes the country, so the clash needs "Ann|US", not just "Ann".
    AddPlayer("other-device", "Ann|US", 3);
    login->OnClickOkButton();
    Settle();
    EXPECT_EQ(Warning(), LoginPopup::NameTaken);
    EXPECT_FALSE(Connecting());
    EXPECT_TRUE(HasAccount());
    // The account exists on the server, but the player id is not kept locally until the name is
    // accepted too.
    EXPECT_EQ(Data::PlayerId(), "");
    EXPECT_EQ(Under(*login, "NameInput").GetComponent<engine::InputField>()->Value, "Ann");

    // Shown again: the warning is gone, the input stays.
    login->Hide();
    Open("Ann");
    EXPECT_EQ(Warning(), "");
}

TEST_F(LoginTest, ANameIsSentAsTypedWithTheChosenCountry)
{
    const CountryData* vietnam = ConfigController::Country().GetDataByCode("VN");
    ASSERT_NE(vietnam, nullptr);
    // Two spaces are not an empty name: they are neither refused nor trimmed, and come back as "
    // |VN".
    Open("  ");
    Under(*login, "CountryInput").GetComponent<CountryInput>()->ChangeCurrent(vietnam);
    login->OnClickOkButton();
    Settle();
    EXPECT_EQ(storage->Profile(Data::PlayerId())->DisplayName, "  |VN");
    EXPECT_EQ(storage->Leaderboard(Title, "VN", 0, 10).size(), 1u);
}

TEST_F(LoginTest, ThePickerStartsOnTheRegionAndTicksTheChoice)
{
    CountryInput& picker = *Under(*login, "CountryInput").GetComponent<CountryInput>();
    ASSERT_EQ(picker.Items.size(), ConfigController::Country().CountryDatas.size());
    EXPECT_EQ(picker.CountryDataCurrent->Code, "US");
    int ticked = 0;
    for (const auto& row : picker.Items) {
        ticked += row->TickIcon->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(ticked, 1);

    picker.Toggle();
    EXPECT_TRUE(picker.Modal->ActiveSelf());
    // One click on a row makes the choice, moves the tick, updates the current row and closes the
    // list.
    picker.Items[3]->OnClick();
    EXPECT_EQ(picker.CountryDataCurrent, picker.Items[3]->Data);
    EXPECT_TRUE(picker.Items[3]->TickIcon->ActiveSelf());
    EXPECT_EQ(picker.ItemCurrent->Name->Content, picker.Items[3]->Data->Name);
    EXPECT_FALSE(picker.Modal->ActiveSelf());
}

TEST(CountryLookup, AnUpperCaseCodeElseTheFallback)
{
    const CountryConfig countries{{{"Viet Nam", "VN", ""}, {"United States", "US", ""}, {"Also US", "US", ""}}};
    struct Case {
        const char* code;
        const char* name;
    };
    // The case of the code does not matter, and of the two US entries the first is found. An
    // unknown or empty code falls back to US.
    for (const Case& c : {Case{"VN", "Viet Nam"}, Case{"vn", "Viet Nam"}, Case{"ZZ", "United States"},
                          Case{"", "United States"}, Case{"us", "United States"}}) {
        ASSERT_NE(countries.GetDataByCode(c.code), nullptr) << c.code;
        EXPECT_EQ(countries.GetDataByCode(c.code)->Name, c.name) << c.code;
    }
    // Without a US entry there is nothing to fall back to, so the lookup gives null and callers
    // must check for it.
    const CountryConfig withoutFallback{{{"Viet Nam", "VN", ""}}};
    EXPECT_EQ(withoutFallback.GetDataByCode("FR"), nullptr);
}

} // namespace
