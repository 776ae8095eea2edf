#pragma once

#include "engine/core/Object.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

// The home menu: on every arrival it runs its start-up checks in a fixed order, then waits for
// the player to pick a feature. A button whose screen is not built yet shows the coming-soon notice.
class HomeController final : public Singleton<HomeController> {
public:
    explicit HomeController(engine::Handle<engine::Object> halloweenButton = {})
        : HalloweenButton(std::move(halloweenButton))
    {
    }

    engine::Handle<engine::Object> HalloweenButton;

    void OnClickStart();
    void OnClickSettingButton();
    void OnClickShopButton();
    void OnClickSkinButton();
    void OnClickCastleButton();
    void OnClickDailyRewardButton();
    void OnClickQuestButton();
    void OnClickLibraryButton();
    void OnClickFacebookButton();
    void OnClickRankButton();
    void OnClickHLWButton();

    // Shows the event button exactly while the seasonal event runs.
    void CheckButton();

    static constexpr float UpdatePromptDelay = 0.5f;

protected:
    void Start() override;
};

} // namespace brimvale::game
