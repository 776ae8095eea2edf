/*
 * Runs the login as a chain of backend calls, each started from the success callback of the one
 * before: login, display name, world score, profile, then a delayed hide and the Logon step. The
 * callbacks hold a handle instead of a bare pointer and test it, since the popup may be gone when
 * an answer comes. A failed login or rename ends the chain in ShowWarning, which also takes the
 * connecting cover away so that the player can try again.
 */
#include "engine/core/Object.h"
#include "game/online/login/LoginPopup.h"

#include "engine/core/Engine.h"
#include "game/online/playfab/Playfab.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void LoginPopup::AfterInstantiate()
{
    if (game::CountryInput* input = parts_.CountryInput.Get()) {
        input->Init();
    }
}

void LoginPopup::BeforeShow()
{
    // Clears what an earlier showing may have left behind, the cover as well as the warning.
    SetConnecting(false);
    if (engine::Text* warning = parts_.WarningText.Get()) {
        warning->GetObject().SetActive(false);
    }
}

void LoginPopup::SetConnecting(bool connecting)
{
    if (engine::Object* cover = parts_.DisableButton.Get()) {
        cover->SetActive(connecting);
    }
    if (engine::Object* label = parts_.ConnectingText.Get()) {
        label->SetActive(connecting);
    }
}

std::string LoginPopup::CountryCode() const
{
    const game::CountryInput* input = parts_.CountryInput.Get();
    // Without a picker or a choice the code is "US", an entry the packaged country list is
    // required to have.
    return input != nullptr && input->CountryDataCurrent != nullptr ? input->CountryDataCurrent->Code : "US";
}

void LoginPopup::ShowWarning(const std::string& text)
{
    SetConnecting(false);
    if (engine::Text* warning = parts_.WarningText.Get()) {
        warning->Content = text;
        warning->GetObject().SetActive(true);
    }
}

void LoginPopup::OnClickOkButton()
{
    const engine::InputField* name = parts_.NameInput.Get();
    if (name == nullptr || name->Value.empty()) {
        ShowWarning(EmptyName);
        return;
    }
    SetConnecting(true);
    if (engine::Text* warning = parts_.WarningText.Get()) {
        warning->GetObject().SetActive(false);
    }
    const engine::Handle<LoginPopup> self = engine::HandleTo(this);
    Playfab::Login(
        [self] {
            if (self) {
                self->UpdateDisplayName();
            }
        },
        [self](const std::string&) {
            if (self) {
                self->ShowWarning(NoNetwork);
            }
        });
}

void LoginPopup::UpdateDisplayName()
{
    const engine::InputField* name = parts_.NameInput.Get();
    // The name "Ann" with the country US gives "Ann|US", the form SplitDisplayName takes apart
    // again.
    const std::string displayName = (name != nullptr ? name->Value : std::string()) + "|" + CountryCode();
    const engine::Handle<LoginPopup> self = engine::HandleTo(this);
    Playfab::UpdateDisplayName(
        displayName,
        [self] {
            if (!self) {
                return;
            }
            const std::int32_t level = Data::IndexLevelCurrent();
            // Only this post carries the chain on; the country post below gets an empty callback,
            // so nothing waits for it.
            Playfab::UpdateScore("WORLD", level, [self] {
                if (self) {
                    self->GetPlayerProfile();
                }
            });
            Playfab::UpdateScore(self->CountryCode(), level, {});
        },
        [self](const std::string&) {
            if (self) {
                self->ShowWarning(NameTaken);
            }
        });
}

void LoginPopup::GetPlayerProfile()
{
    const engine::Handle<LoginPopup> self = engine::HandleTo(this);
    Playfab::GetPlayerProfile([self](const PlayerProfile& profile) {
        if (!self) {
            return;
        }
        // Stored before Logon runs, so that a screen opened by it can already look the player up
        // by id.
        Data::SetPlayerId(profile.PlayerId);
        Services().Engine().After(
            HideDelay,
            [self] {
                if (self) {
                    self->Hide();
                    if (self->Logon) {
                        // A copy: the step may open a screen that sets a new one.
                        const std::function<void()> logon = self->Logon;
                        logon();
                    }
                }
            },
            self->Life());
    });
}

} // namespace brimvale::game
