/*
 * Restacks the shown buttons at every update, so showing or hiding one needs no call to the
 * column.
 */
#include "scenes/ButtonColumn.h"

#include "engine/ui/UiRect.h"

namespace brimvale::app {

void ButtonColumn::Update()
{
    float top = Top;
    for (const engine::Handle<engine::Object>& button : Buttons) {
        if (!button || !button->ActiveSelf()) {
            continue;
        }
        if (engine::Handle<engine::UiRect> rect = button->GetComponent<engine::UiRect>()) {
            // Anchored at the top left, y measured downwards.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, top});
        }
        // A shown button without a UiRect still takes up its Step.
        top += Step;
    }
}

} // namespace brimvale::app
