#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The coin counter: shows the wallet and rewrites itself whenever the total changes.
class CoinTotal final : public engine::Component {
public:
    explicit CoinTotal(engine::Handle<engine::Text> text) : Text(std::move(text)) {}

    engine::Handle<engine::Text> Text;

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace brimvale::game
