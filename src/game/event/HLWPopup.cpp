/*
 * Runs the event screen: a coin gift in the first row, event skins in the rows after it, the
 * pumpkin total and the way to the leaderboard. AfterInstantiate orders the skins and gives the
 * rows their content and callbacks; BeforeShow then refreshes the rows and the total at each
 * showing. A row's callback ends in a coin payment or in CongratPopup.
 */
#include "game/event/HLWPopup.h"

#include <algorithm>
#include <string>

#include "game/event/HLWData.h"
#include "game/event/HLWRankPopup.h"
#include "game/online/login/LoginPopup.h"
#include "game/progression/win/CongratPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

std::vector<SkinData> HLWPopup::EventSkins()
{
    std::vector<SkinData> skins;
    for (const SkinData& skin : ConfigController::Hero().SkinDatas) {
        if (skin.SkinType == SkinType::Halloween) {
            skins.push_back(skin);
        }
    }
    for (const SkinData& skin : ConfigController::Princess().SkinDatas) {
        // A count of -1 would sort ahead of the real counts, so such a skin is held back here and
        // added after the sort.
        if (skin.SkinType == SkinType::Halloween && skin.PumpkinCount != -1) {
            skins.push_back(skin);
        }
    }
    // Counts rise down the list, and the stable sort keeps heroes before princesses at equal
    // counts. Heroes at 100 and 50 with princesses at 50 and -1 give hero 50, princess 50, hero
    // 100, then princess -1.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const SkinData& a, const SkinData& b) { return a.PumpkinCount < b.PumpkinCount; });
    for (const SkinData& skin : ConfigController::Princess().SkinDatas) {
        if (skin.PumpkinCount == -1) {
            skins.push_back(skin);
            break;
        }
    }
    return skins;
}

void HLWPopup::AfterInstantiate()
{
    // Written only while empty, so later instantiations keep the first date.
    if (HLWData::TimeStart().empty()) {
        HLWData::SetTimeStart(FormatFirstStartDate(Services().Engine().Wall().Now()));
    }
    skinDatas = EventSkins();
    engine::Handle<HLWPopup> self = engine::HandleTo(this);
    for (std::size_t k = 0; k < Items.size(); ++k) {
        HLWPopupItem* item = Items[k].Get();
        if (item == nullptr) {
            continue;
        }
        if (k == 0) {
            engine::Handle<engine::Object> row = item->GetObject().Self();
            item->Init(std::nullopt, [self, row](const std::optional<SkinData>&) {
                if (HLWPopup* popup = self.Get()) {
                    popup->AddCoinEffect(GiftCoins, row, popup->CoinTotalWrapper);
                }
            });
        } else if (k <= skinDatas.size()) {
            // Row 0 is the gift, so row k takes skin k - 1: with 4 skins, rows 1 to 4 are filled
            // and later rows get no Init.
            item->Init(skinDatas[k - 1], [](const std::optional<SkinData>& skin) {
                CongratPopup* congrat = nullptr;
                if (PopupController* popups = PopupController::Instance()) {
                    congrat = popups->Get<CongratPopup>();
                }
                if (congrat == nullptr || !skin) {
                    return;
                }
                // Our skin names are lower case; the collection that holds the skin says whose it is.
                const auto& heroes = ConfigController::Hero().SkinDatas;
                const bool hero = std::any_of(heroes.begin(), heroes.end(),
                                              [&](const SkinData& h) { return h.Id == skin->Id; });
                congrat->Show(*skin, 0, hero ? "Hero Skin" : "Princess skin");
            });
        }
    }
}

void HLWPopup::BeforeShow()
{
    for (const engine::Handle<HLWPopupItem>& item : Items) {
        if (HLWPopupItem* row = item.Get()) {
            row->Reset();
        }
    }
    if (engine::Text* text = PumpkinTotalText.Get()) {
        // Shows the stored total, not the count that rises while tokens fly.
        text->Content = std::to_string(HLWData::PumpkinTotal());
    }
}

void HLWPopup::OnClickTop100Button()
{
    PopupController* popups = PopupController::Instance();
    if (popups == nullptr) {
        return;
    }
    if (!Data::PlayerId().empty()) {
        popups->Show<HLWRankPopup>();
        return;
    }
    popups->Show<LoginPopup>();
    if (LoginPopup* login = popups->Get<LoginPopup>()) {
        // The login may finish later, so the controller is looked up again then instead of being
        // captured now.
        login->Logon = [] {
            if (PopupController* shown = PopupController::Instance()) {
                shown->Show<HLWRankPopup>();
            }
        };
    }
}

void HLWPopup::AddCoinEffect(std::int32_t coin, engine::Handle<engine::Object> from, engine::Handle<engine::Object> to)
{
    if (game::CoinGeneration* flight = CoinGeneration.Get()) {
        flight->PayCoins(coin, std::move(from), std::move(to));
    } else {
        // With no flight to carry them, the coins go straight onto the total, so the gift is still
        // paid.
        Data::SetCoinTotal(Data::CoinTotal() + coin);
    }
}

} // namespace brimvale::game
