#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/timing/Timers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/events/QuestToastItem.h"

namespace brimvale::game {

// The toast of a daily quest just done: it slides in from the left edge, stays two seconds and
// slides out again, then destroys itself. A tap opens the quest screen and sends it out at once.
class NotiQuest final : public engine::Component {
public:
    NotiQuest(engine::Handle<engine::Image> image, engine::Handle<engine::Text> title, engine::Handle<engine::Text> number)
        : Image(std::move(image)), Title(std::move(title)), Number(std::move(number))
    {
    }

    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Number;

    // Local x positions: shown, and gone off the left edge.
    static constexpr float ShownX = 300;
    static constexpr float GoneX = -300;
    static constexpr float MoveDuration = 0.3f;
    static constexpr double StayDuration = 2.0;

    void Init(const QuestToastItem& item);
    void MoveIn();
    void MoveOut();
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void MoveTo(float x, std::function<void()> then);
    void StopMoving();

    engine::TimerId sequence_{};
    bool leaving_ = false;
};

} // namespace brimvale::game
