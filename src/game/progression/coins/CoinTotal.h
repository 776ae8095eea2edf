#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The coin counter: shows the wallet and rewrites itself whenever the total changes. Tapping
// it opens the shop wherever it stands: it brings its own button, so no screen has to wire one.
class CoinTotal final : public engine::Component {
public:
    explicit CoinTotal(engine::Handle<engine::Text> text) : Text(std::move(text)) {}

    engine::Handle<engine::Text> Text;

    void Refresh();
    void OnClick();

protected:
    void Awake() override;
    // A popup shown again reads the wallet as it is now: the total may have changed without the
    // event (a restore, a debug set) while it was hidden.
    void OnEnable() override;
};

} // namespace brimvale::game
