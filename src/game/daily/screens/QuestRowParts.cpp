/*
 * Fills the shared parts of a quest or achievement row from plain values, skipping images and
 * texts that are not set.
 */
#include "game/daily/screens/QuestRowParts.h"

#include <algorithm>

namespace brimvale::game {

void QuestRowParts::Draw(const std::string& sprite, const std::string& title, const std::string& number,
                         std::int32_t bonus, std::int32_t current, std::int32_t target, bool claimed) const
{
    if (engine::Image* image = Image.Get()) {
        image->Sprite = sprite;
    }
    if (engine::Text* text = Title.Get()) {
        text->Content = title;
    }
    if (engine::Text* text = Bonus.Get()) {
        text->Content = std::to_string(bonus);
    }
    if (engine::Text* text = Number.Get()) {
        text->Content = number;
    }
    // With a target of 10, a current of 4 shows the inactive face and 10 the active one; once
    // claimed, the button is hidden and the done mark shows.
    const bool reached = current >= target;
    engine::ShowIfPresent(ButtonActive, reached && !claimed);
    engine::ShowIfPresent(ButtonDeactive, !reached);
    engine::ShowIfPresent(Button, !claimed);
    engine::ShowIfPresent(Done, claimed);
    engine::ShowIfPresent(BackgroundActive, reached);
    if (engine::Image* bar = Progress.Get()) {
        // 12 of 10 is 1.2, cut to 1 below; a target of 0 or less gives a full bar.
        const float fill = target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 1.0f;
        bar->FillAmount = std::clamp(fill, 0.0f, 1.0f);
    }
}

} // namespace brimvale::game
