#include "game/level/targets/Item.h"

#include "game/level/targets/TapHandling.h"

namespace brimvale::game {

void Item::OnClick()
{
    TapHandling::OnClickTarget(GetObject(), Roads.Get(), SelectedImage.Get(), TapHandling::TargetKind::Item);
}

} // namespace brimvale::game
