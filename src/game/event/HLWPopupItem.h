#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

// One prize row of the event screen: the coin gift (no skin) or an event skin. Which of its
// marks shows is worked out afresh at every showing.
class HLWPopupItem final : public engine::Component {
public:
    using onClickHanle = std::function<void(const std::optional<SkinData>&)>;

    HLWPopupItem(engine::Handle<engine::Object> iconDone, engine::Handle<engine::Object> enableButton,
                 engine::Handle<engine::Object> disableButton, engine::Handle<engine::Object> lock)
        : IconDone(std::move(iconDone)), EnableButton(std::move(enableButton)),
          DisableButton(std::move(disableButton)), iconLock(std::move(lock))
    {
    }

    engine::Handle<engine::Object> IconDone;
    engine::Handle<engine::Object> EnableButton;
    engine::Handle<engine::Object> DisableButton;
    engine::Handle<engine::Object> iconLock;
    std::optional<SkinData> skinData;
    onClickHanle clickCallBack;

    static constexpr std::int32_t GiftThreshold = 50;

    void Init(std::optional<SkinData> skin, onClickHanle clickcb);
    void Reset();
    void HideAll();
    void OnClickClaim();
    bool IsBound() const { return bound_; }

private:
    // The board's prize: shut, unless the board says the player is in its first hundred.
    void ResetTop100();

    bool bound_ = false;
    int top100Asked_ = 0;
};

} // namespace brimvale::game
