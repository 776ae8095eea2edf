/*
 * Drives one castle row of the build screen. Init binds it to a castle, Reset finds the first
 * locked stage and shows its cost, pictures and one button, and a tap pays for that stage.
 * castleData_ carries the stage from Reset to the tap, and null means there is nothing to build.
 * Reset does not turn off old buttons or stars, so HideAll has to run before it.
 */
#include "game/progression/castles/Castle.h"

#include <string>

#include "game/progression/castles/CastlePopup.h"
#include "game/progression/castles/Universe.h"
#include "game/shell/Hooks.h"
#include "game/shell/Services.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

void SetActive(const engine::Handle<engine::Object>& object, bool active)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

template <class T>
void SetActive(const engine::Handle<T>& component, bool active)
{
    if (T* c = component.Get()) {
        c->GetObject().SetActive(active);
    }
}

void ShowPicture(const engine::Handle<engine::Image>& image, const std::string& sprite)
{
    if (engine::Image* picture = image.Get()) {
        picture->Sprite = sprite;
        picture->GetObject().SetActive(true);
    }
}

void Run(const std::function<void()>& hook)
{
    if (hook) {
        hook();
    }
}

} // namespace

void Castle::Init(std::int32_t index, CastlePopup* castlePopup, const WorldConfig* worldCurrent)
{
    HideAll();
    index_ = index;
    castlePopup_ = castlePopup;
    worldCurrent_ = worldCurrent;
    castle_ = nullptr;
    if (worldCurrent != nullptr && index >= 0 && static_cast<std::size_t>(index) < worldCurrent->Castles.size()) {
        // Points into the world's own list, as castleData_ does into its stages, so that
        // configuration must stay in place while the row uses it. An index out of range leaves the
        // row blank.
        castle_ = &worldCurrent->Castles[index];
    }
    Reset();
}

void Castle::HideAll()
{
    SetActive(From, false);
    SetActive(To, false);
    SetActive(BuildButton, false);
    SetActive(UpgradeButton, false);
    SetActive(DisableButton, false);
    SetActive(Right, false);
    SetActive(DoneIcon, false);
    for (const auto& star : StarActives) {
        SetActive(star, false);
    }
    SetActive(Arrow, false);
}

void Castle::Reset()
{
    castleData_ = nullptr;
    if (castle_ == nullptr) {
        return;
    }
    const auto& stages = castle_->Levels;
    const std::int32_t coins = Data::CoinTotal();
    bool finished = true;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const CastleLevel& stage = stages[i];
        if (Universe::IsUnlocked(stage)) {
            // A stage beyond the last star still counts as unlocked, it just lights nothing.
            if (i < StarActives.size()) {
                SetActive(StarActives[i], true);
            }
            continue;
        }
        finished = false;
        castleData_ = &stage;
        if (engine::Text* cost = Cost.Get()) {
            cost->Content = std::to_string(stage.Cost);
        }
        ShowPicture(To, stage.Sprite);
        if (engine::Image* progress = Progress.Get()) {
            // The share of stages done, with the last stage as full: in a castle of four, i = 1
            // gives 1/3. A single stage gives 0 and avoids dividing by zero.
            progress->FillAmount =
                stages.size() > 1 ? static_cast<float>(i) / static_cast<float>(stages.size() - 1) : 0.0f;
        }
        engine::Handle<engine::Object> button;
        // The price is checked first, so a stage the coins cannot pay shows neither the arrow nor
        // the previous picture, even when it is an upgrade.
        if (coins < stage.Cost) {
            button = DisableButton;
        } else if (i == 0) {
            button = BuildButton;
        } else {
            button = UpgradeButton;
            SetActive(Arrow, true);
            ShowPicture(From, stages[i - 1].Sprite);
        }
        SetActive(button, true);
        SetActive(Right, true);
        // Only the first locked stage is offered.
        break;
    }
    if (finished) {
        // A finished castle's bar is full, also on a row that last showed another castle.
        if (engine::Image* progress = Progress.Get()) {
            progress->FillAmount = 1;
        }
        SetActive(DoneIcon, true);
        if (!stages.empty()) {
            ShowPicture(To, stages.back().Sprite);
        }
    }

    const bool wide = index_ == WideCastleIndex && worldCurrent_ != nullptr &&
                      worldCurrent_->WorldType == WorldType::Earth;
    // Set for ordinary castles too, so a row that last showed the wide one returns to full scale.
    const engine::Vec2 scale = wide ? engine::Vec2{WideCastleScale, WideCastleScale} : engine::Vec2{1, 1};
    for (const auto* picture : {&From, &To}) {
        if (engine::Image* image = picture->Get()) {
            image->GetTransform().SetLocalScale(scale);
        }
    }
    if (engine::HorizontalLayout* layout = Pictures.Get()) {
        if (!spacingKnown_) {
            // Kept once, before the first overwrite; read later, it could be the wide castle's
            // spacing.
            spacing_ = layout->Spacing;
            spacingKnown_ = true;
        }
        layout->Spacing = wide ? WideCastleSpacing : spacing_;
    }
}

void Castle::OnClickBuildOrUpgrade()
{
    if (castle_ == nullptr || castleData_ == nullptr) {
        return;
    }
    AnalyticController::BuildCastle();
    {
        // Payment and unlocking share one commit, so neither is saved without the other. The block
        // ends before the event is raised, so listeners run after it.
        const auto together = Data::Together();
        Data::SetCoinTotal(Data::CoinTotal() - castleData_->Cost);
        if (castlePopup_ != nullptr) {
            castlePopup_->Hide();
        }
        Universe::BuildOrUpgrade(*castle_);
    }
    EventController::CastleBuilded().Raise(index_);
    // Clears the old button and pictures before Reset offers the next stage: after stage 0 is
    // built, the row shows stage 1 or the finished state.
    HideAll();
    Reset();
    const ShellHooks& hooks = Services().Hooks;
    Run(hooks.CheckCompleteCastleAchievements);
    Run(hooks.CheckCompleteCastleDailyQuests);
}

} // namespace brimvale::game
