#pragma once

#include <functional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/online/login/CountryInput.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The login screen: a name and a country become the account's display name "name|CC", the
// level is posted to the world and the country tables, and the backend's player id is kept as
// "PLAYER_ID", the sign that the player has logged in. Then `Logon` runs (whoever opened the
// screen sets it: the leaderboard, the event's table).
class LoginPopup final : public Popup {
public:
    struct Parts {
        engine::Handle<engine::InputField> NameInput;
        engine::Handle<game::CountryInput> CountryInput;
        engine::Handle<engine::Object> DisableButton;
        engine::Handle<engine::Object> ConnectingText;
        engine::Handle<engine::Text> WarningText;
    };
    explicit LoginPopup(Parts parts) : parts_(std::move(parts)) {}
    // The template builds the parts after the popup, whose buttons call it.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    static constexpr const char* EmptyName = "Name can't be empty!";
    static constexpr const char* NoNetwork = "Check your network connection again!";
    static constexpr const char* NameTaken = "The name you choose already exists!";
    static constexpr double HideDelay = 1.0;

    // Run after a successful login; kept for the next one.
    std::function<void()> Logon;

    void OnClickOkButton();
    void UpdateDisplayName();
    void GetPlayerProfile();
    void ShowWarning(const std::string& text);

protected:
    void AfterInstantiate() override;
    void BeforeShow() override;

private:
    void SetConnecting(bool connecting);
    std::string CountryCode() const;

    Parts parts_;
};

} // namespace brimvale::game
