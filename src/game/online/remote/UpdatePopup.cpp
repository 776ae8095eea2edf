/*
 * Fills the update prompt from the remote description each time it opens, and keeps the tick in
 * step with the stored DontShowUpdateAgain flag.
 */
#include "game/online/remote/UpdatePopup.h"

#include <spdlog/spdlog.h>

#include "game/online/remote/RemoteConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void UpdatePopup::BeforeShow()
{
    RefreshTick();
    std::string_view remoteText;
    if (const RemoteConfigController* remote = RemoteConfigController::Instance()) {
        remoteText = remote->UpdateDescription;
    }
    // The remote description marks its line breaks as in HTML.
    static constexpr std::string_view Break = "<br>";
    std::string text;
    // Each pass moves the text before a break, plus a newline, and cuts both from the view:
    // "a<br>b" gives "a" and a newline here, and the remaining "b" is appended after the loop.
    for (auto at = remoteText.find(Break); at != std::string_view::npos; at = remoteText.find(Break)) {
        text.append(remoteText.substr(0, at)).push_back('\n');
        remoteText.remove_prefix(at + Break.size());
    }
    text.append(remoteText);
    if (engine::Text* description = Description.Get()) {
        description->Content = text;
    }
}

void UpdatePopup::RefreshTick()
{
    if (engine::Object* tick = TickIcon.Get()) {
        // The tick shows while the flag is false, so a tap that sets the flag clears it.
        tick->SetActive(!Data::DontShowUpdateAgain());
    }
}

void UpdatePopup::OnClickCheckButton()
{
    Data::SetDontShowUpdateAgain(!Data::DontShowUpdateAgain());
    RefreshTick();
}

void UpdatePopup::OnClickUpdateButton()
{
    const auto page = Services().Settings.Get("store.page");
    if (!page || page->empty()) {
        spdlog::warn("no store page is set (setting \"store.page\")");
        return;
    }
    Services().Device().OpenAddress(*page);
}

} // namespace brimvale::game
