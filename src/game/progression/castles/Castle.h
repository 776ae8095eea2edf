#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {

class CastlePopup;

// The parts of a row of the build screen, made by its template.
struct CastleParts {
    engine::Handle<engine::Image> Progress;
    engine::Handle<engine::Image> From;
    engine::Handle<engine::Image> To;
    engine::Handle<engine::Object> BuildButton;
    engine::Handle<engine::Object> UpgradeButton;
    engine::Handle<engine::Object> DisableButton;
    engine::Handle<engine::Text> Cost;
    engine::Handle<engine::Object> Right;
    engine::Handle<engine::Object> DoneIcon;
    std::vector<engine::Handle<engine::Object>> StarActives;
    engine::Handle<engine::Object> Arrow;
    // The row of pictures that holds To; Earth's big fourth castle squeezes it.
    engine::Handle<engine::HorizontalLayout> Pictures;
};

// One row of the build screen: a castle's stars, its next stage and what that costs, and the
// build, upgrade or disabled button. Buying closes the build screen and starts the build effect
// on the world screen.
class Castle final : public engine::Component, public CastleParts {
public:
    using Parts = CastleParts;

    // Earth's fourth castle is drawn larger than the others and is shrunk to fit its row.
    static constexpr std::int32_t WideCastleIndex = 3;
    static constexpr float WideCastleScale = 0.7f;
    static constexpr float WideCastleSpacing = -15;

    explicit Castle(Parts parts) : CastleParts(std::move(parts)) {}

    void Init(std::int32_t index, CastlePopup* castlePopup, const WorldConfig* worldCurrent);
    // Pays the next stage, closes the build screen, builds it and tells the world screen.
    void OnClickBuildOrUpgrade();

    std::int32_t Index() const { return index_; }
    // The stage the row offers, or none on a finished castle.
    const CastleLevel* Next() const { return castleData_; }

private:
    void HideAll();
    void Reset();

    std::int32_t index_ = 0;
    const CastleConfig* castle_ = nullptr;
    CastlePopup* castlePopup_ = nullptr;
    const CastleLevel* castleData_ = nullptr;
    const WorldConfig* worldCurrent_ = nullptr;
    float spacing_ = 0;
    bool spacingKnown_ = false;
};

} // namespace brimvale::game
